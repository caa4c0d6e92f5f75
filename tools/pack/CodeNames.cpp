/*
 * Collects the string literals of C++ source and tells whether a given name could come from them.
 * Read walks the folders and passes each file to Scan, where the Lexer reports each ordinary
 * literal with the symbols on either side and the word it is assigned to. Add then files it as a
 * whole literal, a stem, an ending or a pattern, and one literal can be several of these. The
 * queries see only what has been scanned before them.
 */
#include "pack/CodeNames.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool IsWordCharacter(char c) {
    // The cast matters: std::isalnum is undefined for a negative value, which a byte beyond ASCII
    // can be where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// A text id is a word that begins with a capital, like "ItemCoins"; a stem or a format must look like the
/// start of one, so that "{}s" does not pass for every name that ends in "s".
bool IsIdWord(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsWordCharacter);
}
bool BeginsAnId(std::string_view text) {
    return IsIdWord(text) && std::isupper(static_cast<unsigned char>(text.front()));
}

/// "LevelName{:02}" as a pattern for "LevelName07"; nothing for a literal that is not an id with fields.
std::optional<std::regex> FormatPattern(std::string_view literal) {
    // For "LevelName{:02}" the pattern becomes LevelName\w+ and the fixed part LevelName.
    std::string pattern, fixed;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] == '{' && i + 1 < literal.size() && literal[i + 1] != '{') {
            const std::size_t close = literal.find('}', i);
            if (close == literal.npos) return std::nullopt;
            pattern += "\\w+";
            // Rests on the closing brace, which the loop's own step then passes. What the field
            // says between its braces is dropped, so a width or a fill does not narrow the
            // pattern.
            i = close;
        } else {
            if (literal[i] == '{' || literal[i] == '}') ++i; // an escaped brace
            // One character that cannot be in an id rules out the whole literal, so "Hello {}"
            // gives no pattern, and neither does a literal with a doubled brace.
            if (i >= literal.size() || !IsWordCharacter(literal[i])) return std::nullopt;
            pattern += literal[i];
            fixed += literal[i];
        }
    }
    // Only the first character goes to BeginsAnId, since the braces further on would make it
    // refuse the whole literal. "{}Name" fails here because it begins with a field.
    if (pattern.find("\\w+") == pattern.npos || !BeginsAnId(literal.substr(0, 1)) || fixed.empty())
        return std::nullopt;
    return std::regex(pattern);
}

/// Reads source text from left to right, one token at a time, far enough to find string literals and what
/// stands on either side of each.
class Lexer {
public:
    explicit Lexer(std::string_view source) : source_(source) {}

    template <class OnLiteral>
    void Run(const OnLiteral& onLiteral) {
        while (position_ < source_.size()) {
            const char c = source_[position_];
            // Comments leave lastSymbol_ alone, so a + in front of a comment still counts as
            // standing before the literal that follows it.
            if (Skips("//")) {
                SkipPast("\n");
            } else if (Skips("/*")) {
                SkipPast("*/");
            } else if (c == '"' && position_ > 0 && source_[position_ - 1] == 'R') {
                // The R has already been read as a word or the end of one, so a prefix such as LR
                // is recognised too.
                SkipRawString();
            } else if (c == '"') {
                const char before = lastSymbol_;
                // assignedTo_ survives from the last assignment, so it is used only if the =
                // stands directly before this literal.
                const std::string assignedTo = before == '=' ? assignedTo_ : "";
                std::string literal = ReadQuoted('"');
                onLiteral(std::move(literal), before, NextSymbol(), assignedTo);
                lastSymbol_ = '"';
            } else if (c == '\'') {
                // A digit separator, as in 1'000, begins no character literal.
                if (position_ > 0 && std::isxdigit(static_cast<unsigned char>(source_[position_ - 1])))
                    ++position_;
                else
                    ReadQuoted('\'');
                lastSymbol_ = '\'';
            } else if (IsWordCharacter(c)) {
                const std::size_t begin = position_;
                while (position_ < source_.size() && IsWordCharacter(source_[position_])) ++position_;
                lastWord_ = source_.substr(begin, position_ - begin);
                lastSymbol_ = 'a';
            } else {
                // Blanks do not change lastSymbol_, so in BASE_X = "Item" the = still finds the
                // mark of a word and stores BASE_X.
                if (c == '=' && lastSymbol_ == 'a') assignedTo_ = lastWord_;
                if (!std::isspace(static_cast<unsigned char>(c))) lastSymbol_ = c;
                ++position_;
            }
        }
    }

private:
    bool Skips(std::string_view opening) {
        if (source_.substr(position_, opening.size()) != opening) return false;
        position_ += opening.size();
        return true;
    }

    void SkipPast(std::string_view closing) {
        const std::size_t end = source_.find(closing, position_);
        // A comment or raw string that is never closed takes up the rest of the source.
        position_ = end == source_.npos ? source_.size() : end + closing.size();
    }

    void SkipRawString() {
        const std::size_t open = source_.find('(', position_);
        if (open == source_.npos) {
            position_ = source_.size();
            return;
        }
        // The delimiter is what stands between the quote and the parenthesis: for R"x(abc)x" the
        // search is for )x", so a plain )" inside the text does not end it.
        const std::string closing =
            ")" + std::string(source_.substr(position_ + 1, open - position_ - 1)) + '"';
        position_ = open + 1;
        SkipPast(closing);
        lastSymbol_ = '"';
    }

    /// From the opening quote to past the closing one. Escapes stay as written.
    std::string ReadQuoted(char quote) {
        std::string text;
        for (++position_; position_ < source_.size() && source_[position_] != quote; ++position_) {
            // Adds the backslash and moves on to the character after it, so an escaped quote
            // becomes part of the text and does not end the literal.
            if (source_[position_] == '\\' && position_ + 1 < source_.size()) text += source_[position_++];
            // A quote left open ends with its line, so it cannot swallow the rest of the file.
            if (source_[position_] == '\n') break;
            text += source_[position_];
        }
        ++position_;
        return text;
    }

    char NextSymbol() const {
        for (std::size_t i = position_; i < source_.size(); ++i) {
            if (!std::isspace(static_cast<unsigned char>(source_[i]))) return source_[i];
        }
        return 0;
    }

    // A view of the caller's text, as lastWord_ is, so that text must live until Run is done.
    std::string_view source_;
    std::size_t position_ = 0;

    /// The last character that was not blank, or 'a' after a word.
    char lastSymbol_ = 0;
    std::string_view lastWord_;
    std::string assignedTo_;
};

} // namespace

CodeNames CodeNames::Read(const std::vector<fs::path>& folders) {
    CodeNames names;
    for (const fs::path& folder : folders) {
        // Throws a std::filesystem::filesystem_error if the folder does not exist.
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h"))
                continue;
            std::ifstream file(path, std::ios::binary);
            std::stringstream source;
            source << file.rdbuf();
            names.Scan(source.str());
        }
    }
    return names;
}

void CodeNames::Scan(std::string_view source) {
    Lexer(source).Run([&](std::string literal, char before, char after, std::string_view assignedTo) {
        if (before == '+') Add(literal, Use::Ending);
        if (after == '+' || assignedTo.starts_with("BASE_")) Add(literal, Use::Stem);
        // Comes last because it moves the literal away, while the two uses above take copies. In
        // name + "Tooltip" the literal is kept both as an ending and as a whole.
        Add(std::move(literal), Use::Whole);
    });
}

void CodeNames::Add(std::string literal, Use use) {
    switch (use) {
        case Use::Whole:
            if (std::optional<std::regex> pattern = FormatPattern(literal))
                patterns_.push_back(std::move(*pattern));
            literals_.insert(std::move(literal));
            break;
        case Use::Stem:
            if (BeginsAnId(literal)) stems_.insert(std::move(literal));
            break;
        case Use::Ending:
            // An ending needs no capital, as it never begins a name: "_title" is accepted here but
            // would be refused as a stem.
            if (IsIdWord(literal)) endings_.insert(std::move(literal));
            break;
    }
}

bool CodeNames::HasStemOf(std::string_view name) const {
    // The name must be longer than the stem: "Item" allows "ItemCoins" but not "Item" itself.
    return std::ranges::any_of(
        stems_, [&](const std::string& stem) { return name.size() > stem.size() && name.starts_with(stem); });
}

bool CodeNames::MatchesPattern(std::string_view name) const {
    return std::ranges::any_of(patterns_, [&](const std::regex& pattern) {
        // The whole name has to match: LevelName\w+ accepts "LevelName07" and also "LevelNameX",
        // but not "MyLevelName07" or a bare "LevelName".
        return std::regex_match(name.begin(), name.end(), pattern);
    });
}
