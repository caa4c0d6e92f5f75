/*
 * Packs an asset as its type, its tree of nodes and its payload, and unpacks it in that order.
 * Nodes are written depth first, each parent before its children. Both sides build the same list
 * of file names as they go, so each name is spelled out once and later nodes give only its place.
 * The payload has no length of its own: it is whatever follows the tree.
 */
#include "host/assets/format/PackedAsset.h"

#include <algorithm>

#include "host/assets/format/Binary.h"

namespace {

constexpr int DeepestNesting = 200;
// Counts on `Map` being the last kind; one added after it would be refused on reading.
constexpr std::size_t KindCount = static_cast<std::size_t>(DataNode::Kind::Map) + 1;

/// A node names its file by its place in this list. The place after the last brings a new name with it.
using FileNames = std::vector<std::shared_ptr<const std::string>>;

void WriteFileName(BinaryWriter& writer, const DataNode& node, std::vector<std::string_view>& files) {
    const std::string_view file = node.file ? *node.file : std::string_view();
    const auto index = static_cast<std::size_t>(std::ranges::find(files, file) - files.begin());
    writer.WriteNumber(index);
    // Nodes from files a, a and b are written as 0 with "a", 0, and 1 with "b". A node without a
    // file goes by the empty name.
    if (index == files.size()) writer.WriteText(files.emplace_back(file));
}

void WriteNode(BinaryWriter& writer, const DataNode& node, std::vector<std::string_view>& files, int depth) {
    // The same limit as in `ReadNode`, where it also keeps damaged data from exhausting the stack.
    if (depth > DeepestNesting) node.Fail("expected fewer levels of nesting");
    writer.WriteNumber(static_cast<std::size_t>(node.kind));
    WriteFileName(writer, node, files);
    writer.WriteNumber(node.line);
    if (node.isScalar()) writer.WriteText(node.text);
    if (!node.isList() && !node.isMap()) return;

    writer.WriteNumber(node.children.size());
    for (const DataNode& child : node.children) {
        if (node.isMap()) writer.WriteText(child.key);
        WriteNode(writer, child, files, depth + 1);
    }
}

std::shared_ptr<const std::string> ReadFileName(BinaryReader& reader, FileNames& files) {
    // One place past the end is allowed, as it announces a new name.
    const std::size_t index = reader.ReadIndex(files.size() + 1);
    if (index == files.size()) files.push_back(std::make_shared<const std::string>(reader.ReadText()));
    return files[index];
}

void ReadNode(BinaryReader& reader, DataNode& node, FileNames& files, int depth) {
    if (depth > DeepestNesting) reader.Fail();
    node.kind = static_cast<DataNode::Kind>(reader.ReadIndex(KindCount));
    node.file = ReadFileName(reader, files);
    node.line = reader.ReadNumber<int>();
    if (node.isScalar()) node.text = reader.ReadText();
    if (!node.isList() && !node.isMap()) return;

    // A count is not trusted with more memory than a typical node needs.
    const std::size_t count = reader.ReadCount();
    node.children.reserve(std::min<std::size_t>(count, 64));
    for (std::size_t i = 0; i < count; ++i) {
        // The reference stays good during the call below, which adds to the child's own list and
        // not to this one.
        DataNode& child = node.children.emplace_back();
        if (node.isMap()) child.key = reader.ReadText();
        ReadNode(reader, child, files, depth + 1);
    }
}

} // namespace

Bytes PackedAsset::Encode() const {
    BinaryWriter writer;
    writer.WriteText(type);
    std::vector<std::string_view> files;
    WriteNode(writer, data, files, 0);
    return writer.Take() + payload;
}

PackedAsset PackedAsset::Decode(Bytes bytes) {
    BinaryReader reader(bytes);
    PackedAsset asset{.type = std::string(reader.ReadText())};
    FileNames files;
    ReadNode(reader, asset.data, files, 0);
    // The reader looks into `bytes`, so they are cut only after the last read. With 100 bytes and
    // 40 left unread, the first 60 go.
    bytes.erase(0, bytes.size() - reader.rest().size());
    asset.payload = std::move(bytes);
    return asset;
}
