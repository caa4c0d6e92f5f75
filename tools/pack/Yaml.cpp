/*
 * Turns YAML text into a DataNode tree, and puts the data of named templates into such a tree.
 * ParseYaml feeds the parser's events to a TreeBuilder, which keeps a stack of the lists and maps
 * still open and hangs each finished node in the innermost one. Parser errors leave through the
 * same Fail as the builder's own, so they too carry a file and a line. FillInTemplates works on a
 * finished tree and gets templates only through the lookup it is given.
 */
#include "pack/Yaml.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace {

/// Builds nodes from the parser's events, which unlike its own tree keep every key and every line.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::string file) : file_(std::make_shared<const std::string>(std::move(file))) {
        root_ = NewNode(DataNode::Kind::Null, YAML::Mark());
    }

    DataNode TakeRoot() { return std::move(root_); }

    DataNode NewNode(DataNode::Kind kind, const YAML::Mark& mark) const {
        // The parser counts lines from 0, messages count from 1.
        return {.kind = kind, .file = file_, .line = mark.line + 1};
    }

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (std::exchange(hasDocument_, true)) Fail(mark, "a file holds one document");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add(NewNode(DataNode::Kind::Null, mark), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is stored only once its node is finished, so `&a [*a]` finds nothing here.
        const auto found = anchors_.find(anchor);
        if (found == anchors_.end()) Fail(mark, "an alias cannot stand inside its own anchor");
        Add(found->second, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& text) override {
        DataNode node = NewNode(DataNode::Kind::Scalar, mark);
        node.text = text;
        Add(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open_.push_back({NewNode(DataNode::Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.push_back({NewNode(DataNode::Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    [[noreturn]] void Fail(const YAML::Mark& mark, std::string_view message) const {
        NewNode(DataNode::Kind::Null, mark).Fail(message);
    }

private:
    struct Container {
        DataNode node;
        YAML::anchor_t anchor;
        std::optional<DataNode> key;
        std::set<std::string> keys;
    };

    void Close() {
        // The container leaves the stack first, so that Add hangs it in its parent and not in
        // itself.
        Container closed = std::move(open_.back());
        open_.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    // In a map, nodes come in turns: one becomes the pending key, the next takes its name. For
    // `hp: 5`, "hp" waits in `parent.key` until 5 arrives and is appended under it.
    void Add(DataNode node, YAML::anchor_t anchor) {
        // Stored before the key is set, so that an alias brings the value without the name it
        // first stood under.
        if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
        if (open_.empty()) {
            root_ = std::move(node);
            return;
        }
        Container& parent = open_.back();
        if (parent.node.isMap() && !parent.key) {
            if (!parent.keys.insert(node.AsText()).second)
                node.Fail(fmt::format("\"{}\" is given twice", node.text));
            parent.key = std::move(node);
            return;
        }
        if (const std::optional<DataNode> key = std::exchange(parent.key, std::nullopt)) {
            node.key = key->text;
            // A value reports its key's line, even if an alias copied it from elsewhere.
            node.line = key->line;
        }
        parent.node.children.push_back(std::move(node));
    }

    std::shared_ptr<const std::string> file_;
    DataNode root_;
    std::vector<Container> open_;
    std::map<YAML::anchor_t, DataNode> anchors_;
    bool hasDocument_ = false;
};

// `chain` holds the templates being filled in, outermost first. Only the three keys below are
// walked into; a `template` under another key stays a name.
void FillIn(DataNode& object, const TemplateLookup& lookup, std::vector<std::string>& chain) {
    for (DataNode& value : object.children) {
        if (value.key == "objects" || value.key == "children" || value.key == "overrides") {
            for (DataNode& inner : value.children) FillIn(inner, lookup, chain);
        } else if (value.key == "template") {
            const bool isCircle = std::ranges::find(chain, value.AsText()) != chain.end();
            // Pushed before failing, so that the message shows the full circle, as in "a > b > a".
            chain.push_back(value.text);
            if (isCircle)
                value.Fail(fmt::format("a template cannot hold itself: {}", fmt::join(chain, " > ")));
            value = lookup(value);
            // The assignment replaced the whole node, its key included.
            value.key = "template";
            FillIn(value, lookup, chain);
            // Siblings may use the same template; only nesting makes a circle.
            chain.pop_back();
        }
    }
}

} // namespace

DataNode ParseYaml(std::string_view text, std::string file) {
    TreeBuilder builder(std::move(file));
    try {
        std::istringstream stream{std::string(text)};
        YAML::Parser parser(stream);
        // Reading on after the first document lets OnDocumentStart reject a second one.
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& error) {
        builder.Fail(error.mark, error.msg);
    }
    return builder.TakeRoot();
}

void FillInTemplates(DataNode& data, const TemplateLookup& lookup) {
    std::vector<std::string> chain;
    FillIn(data, lookup, chain);
}
