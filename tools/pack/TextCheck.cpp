/*
 * Checks the translation tables against the English one, and the English one against its use in
 * content and code. CheckTexts collects the tables by language code and reports offered languages
 * that lack a table or a name. It then lists the English ids in the order they were written and
 * compares every other table with that list. If code is given to search, English texts that
 * nothing names are reported too.
 */
#include "pack/TextCheck.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "foundation/localization/LanguageDescription.h"
#include "foundation/localization/LocalizationConstants.h"
#include "host/core/TypeRegistry.h"
#include "pack/CodeNames.h"
#include "pack/NearMiss.h"

namespace {

using namespace LocalizationConstants;
using Names = std::set<std::string, std::less<>>;

/// One language's texts, each by its id with the line it stands on.
struct Table {
    // Both point into the content's own nodes, so the content must outlive the table and stay
    // unchanged meanwhile.
    const DataNode* root = nullptr;
    std::map<std::string, const DataNode*, std::less<>> texts;
};

std::string TablePath(std::string_view code) {
    return fmt::format("{}{}", RESOURCES_LOCALIZATION_DEFAULT_PATH, code);
}

/// By language code. Those that could not be read have been reported already, and are left out.
std::map<std::string, Table> ReadTables(const Content& content) {
    const TypeRegistry& types = TypeRegistry::Get();
    const TypeInfo& tableType = types.Require<Corvantine::I18n::Data::LanguageDescription>();
    std::map<std::string, Table> tables;
    for (const auto& [path, asset] : content.assets) {
        // Files of another type under the same path are passed over. A type that the registry does
        // not know gives null, which never equals the table type.
        if (asset.failure || !path.starts_with(RESOURCES_LOCALIZATION_DEFAULT_PATH) ||
            types.Find(asset.packed.type) != &tableType)
            continue;
        Table& table = tables[path.substr(RESOURCES_LOCALIZATION_DEFAULT_PATH.size())];
        table.root = &asset.packed.data;
        for (const DataNode& text : asset.packed.data.children) {
            // `is` names the asset's type and is not a text, so it must not be compared as an id.
            if (text.key != "is") table.texts.emplace(text.key, &text);
        }
    }
    return tables;
}

void CollectScalars(const DataNode& node, Names& into) {
    // Only values are gathered, not keys, so a field whose key happens to equal an id does not
    // count as a use of it.
    if (node.isScalar()) into.insert(node.text);
    for (const DataNode& child : node.children) CollectScalars(child, into);
}

/// Every scalar that content outside the tables holds: the `key:` fields of labels and descriptions, and
/// also the plain strings that name a text, as a dialogue line does.
Names ContentScalars(const Content& content) {
    Names scalars;
    for (const auto& [path, asset] : content.assets) {
        // The tables are left out, since a translation that happens to read like an id would
        // otherwise count as a use of it.
        if (!path.starts_with(RESOURCES_LOCALIZATION_DEFAULT_PATH))
            CollectScalars(asset.packed.data, scalars);
    }
    return scalars;
}

/// The %tokens% of a text, paired as the localisation pairs them, with a lone "%" for one left over.
std::multiset<std::string> TokensOf(std::string_view text) {
    // A multiset, because a token that English has twice must also stand twice in the translation.
    // The order of tokens is free, as it may change between languages.
    std::multiset<std::string> tokens;
    std::optional<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A percent sign after a backslash is plain text and neither opens nor closes a token.
        if (text[i] != '%' || (i > 0 && text[i - 1] == '\\')) continue;
        if (open) {
            // Pairs are formed from left to right, with both signs kept in the token. `%hp% of
            // %max%` gives `%hp%` and `%max%`, but in `5% of %max%` the first sign pairs with the
            // second, which gives `% of %` and a lone `%`.
            tokens.insert(std::string(text.substr(*open, i - *open + 1)));
            open.reset();
        } else {
            open = i;
        }
    }
    if (open) tokens.insert("%");
    return tokens;
}

std::string Describe(const std::multiset<std::string>& tokens) {
    std::vector<std::string> named;
    for (const std::string& token : tokens) named.push_back(token == "%" ? "an unpaired %" : token);
    return fmt::format("{}", fmt::join(named, ", "));
}

void CheckTokens(std::string_view id, const DataNode& english, const DataNode& translated,
                 Mistakes& mistakes) {
    const std::multiset<std::string> expected = TokensOf(english.text), found = TokensOf(translated.text);
    if (expected == found) return;
    std::multiset<std::string> missing, extra;
    // The difference respects counts: with `%hp%` twice in English and once in the translation,
    // one `%hp%` is missing. As the two sets differ, `missing` and `extra` cannot both be empty.
    std::ranges::set_difference(expected, found, std::inserter(missing, missing.end()));
    std::ranges::set_difference(found, expected, std::inserter(extra, extra.end()));
    const std::string where = fmt::format("line {} of the English table", english.line);
    if (extra.empty())
        mistakes.Add(translated, fmt::format("\"{}\" lacks {}, which {} has", id, Describe(missing), where));
    else if (missing.empty())
        mistakes.Add(translated, fmt::format("\"{}\" has {}, which {} lacks", id, Describe(extra), where));
    else
        mistakes.Add(translated, fmt::format("\"{}\" has {} where {} has {}", id, Describe(extra), where,
                                             Describe(missing)));
}

/// Against English: what is missing, where it belongs; what is extra; and each text's tokens.
void CheckAgainstEnglish(const Table& table, const Table& english, const std::vector<std::string>& englishIds,
                         Mistakes& mistakes) {
    // Starts at the table itself, so that a missing first text is reported there, with no "after"
    // in the message.
    const DataNode* previous = table.root;
    std::string previousId;
    for (const std::string& id : englishIds) {
        const DataNode& englishText = *english.texts.at(id);
        const auto found = table.texts.find(id);
        if (found != table.texts.end()) {
            CheckTokens(id, englishText, *found->second, mistakes);
            // Moves on only when a text is found, so a run of missing texts is placed after the
            // last one present. If English has `a`, `b`, `c` and the table only `a`, both `b` and
            // `c` are reported at the line of `a`.
            previous = found->second;
            previousId = id;
            continue;
        }
        const std::string after = previousId.empty() ? "" : fmt::format(" after \"{}\"", previousId);
        mistakes.Add(*previous,
                     fmt::format("there is no text for \"{}\"{}, as line {} of the English table has", id,
                                 after, englishText.line));
    }
    // The other direction: ids that the table has and English lacks, with a suggestion in case the
    // id is only misspelt.
    for (const auto& [id, text] : table.texts) {
        if (english.texts.contains(id)) continue;
        mistakes.Add(*text, fmt::format("\"{}\" is not in the English table, so nothing shows it{}", id,
                                        SuggestFor(id, englishIds)));
    }
}

void CheckUse(const Table& english, const Content& content, const CodeNames& code, Mistakes& mistakes) {
    const Names scalars = ContentScalars(content);
    const auto isNamed = [&](std::string_view id) { return scalars.contains(id) || code.IsLiteral(id); };
    for (const auto& [id, text] : english.texts) {
        // An id counts as used if content holds it as a value, if code has it as a literal, or if
        // code may build it.
        if (isNamed(id) || code.MayBuild(id, isNamed)) continue;
        mistakes.Add(*text,
                     fmt::format("nothing uses \"{}\": no content names it, and code neither passes it "
                                 "nor builds it; remove it from every table",
                                 id));
    }
}

/// Each language that the game offers needs its table, and its name for the language picker.
void CheckLanguages(const std::vector<std::string>& languages, const Content& content, Mistakes& mistakes) {
    const std::string metaPath = TablePath(LANGUAGES_META_FILE_NAME);
    const auto meta = content.assets.find(metaPath);
    // Gives messages a file to name when there is no languages asset at all. It has to be a named
    // variable, because `metaData` may refer to it until the end of the function.
    const DataNode fallback = PlaceIn(fmt::format("{}{}.yaml", ContentPrefix, metaPath));
    const DataNode& metaData = meta == content.assets.end() ? fallback : meta->second.packed.data;
    // A languages file that could not be read has been reported already, and its data would make
    // every name look missing.
    if (meta != content.assets.end() && meta->second.failure) return;

    const DataNode* const names = metaData.Find("languages");
    for (const std::string& code : languages) {
        const DataNode* const name = names ? names->Find(code) : nullptr;
        if (!name)
            mistakes.Add(
                names ? *names : metaData,
                fmt::format("there is no name for the language \"{}\", as its speakers write it", code));
        // Only presence is asked for. A table that failed to load is still in the map and has been
        // reported on its own.
        if (!content.assets.contains(TablePath(code)))
            mistakes.Add(name ? *name : metaData,
                         fmt::format("there is no table for the language \"{}\"; expected {}{}.yaml", code,
                                     ContentPrefix, TablePath(code)));
    }
}

} // namespace

void CheckTexts(const TextCheckOptions& options, const Content& content, Mistakes& mistakes) {
    const std::map<std::string, Table> tables = ReadTables(content);
    CheckLanguages(options.languages, content, mistakes);

    const auto english = tables.find(std::string(DEFAULT_LANGUAGE_CODE));
    // There is nothing to compare with when the English table is absent or unreadable, so the
    // language check above is all that runs.
    if (english == tables.end()) return;

    // In the order written, so that a missing text is placed after the one before it.
    std::vector<const DataNode*> written;
    for (const auto& [id, text] : english->second.texts) written.push_back(text);
    // The map holds the texts by id, so sorting by line restores the order of the file, on which
    // the placing in CheckAgainstEnglish relies.
    std::ranges::sort(written, {}, &DataNode::line);
    std::vector<std::string> englishIds;
    for (const DataNode* text : written) englishIds.push_back(text->key);

    for (const auto& [code, table] : tables) {
        if (code != DEFAULT_LANGUAGE_CODE) CheckAgainstEnglish(table, english->second, englishIds, mistakes);
    }
    // Without code to search, a text used only by code would look unused, so the check is left
    // out.
    if (!options.code.empty()) CheckUse(english->second, content, CodeNames::Read(options.code), mistakes);
}
