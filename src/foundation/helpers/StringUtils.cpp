/*
 * Scans text by byte for unescaped characters, visible characters, line starts and indentation.
 * The backward searches share one helper that brings their start into the text, and the forward
 * ones raise a negative start to 0. The indent count first finds its line's start, so it may be
 * asked from anywhere in the line.
 */
#include "foundation/helpers/StringUtils.h"

#include <algorithm>

#include "host/core/Unicode.h"

namespace StringUtils {
namespace {

constexpr std::string_view LineBreaks = "\r\n";

bool IsUnescaped(std::string_view text, char character, int index) {
    if (text[index] != character) return false;
    // Backslashes pair off, so an even run leaves the character unescaped: one before a quotation
    // mark escapes it, two do not.
    int backslashes = 0;
    while (backslashes < index && text[index - backslashes - 1] == '\\') ++backslashes;
    return backslashes % 2 == 0;
}

int LastIndexUpTo(std::string_view text, int index) {
    // A negative index stays negative, and empty text gives -1, so the callers' loops do not run.
    return std::min(index, static_cast<int>(text.size()) - 1);
}

} // namespace

int FindNextUnescapedCharacterIndex(std::string_view text, char character, int index) {
    for (int i = std::max(index, 0); i < std::ssize(text); ++i) {
        if (IsUnescaped(text, character, i)) return i;
    }
    return -1;
}

int FindPreviousUnescapedCharacterIndex(std::string_view text, char character, int index) {
    for (int i = LastIndexUpTo(text, index); i >= 0; --i) {
        if (IsUnescaped(text, character, i)) return i;
    }
    return -1;
}

int FindPreviousNonWhitespaceCharacter(std::string_view text, int index) {
    for (int i = LastIndexUpTo(text, index); i >= 0; --i) {
        // UTF-8 continuation bytes are passed over, so that decoding starts at a character's first
        // byte.
        const bool beginsCharacter = (text[i] & 0xC0) != 0x80;
        std::size_t offset = i;
        if (beginsCharacter && !Unicode::IsWhiteSpace(Unicode::DecodeNext(text, offset))) return i;
    }
    return -1;
}

int FindLineStartIndex(std::string_view text, int fromIndex) {
    // A negative index would convert to a huge position and search the whole text.
    const std::size_t lineBreak = fromIndex < 0 ? text.npos : text.find_last_of(LineBreaks, fromIndex);
    return lineBreak == text.npos ? 0 : static_cast<int>(lineBreak) + 1;
}

int FindNextLineStartIndex(std::string_view text, int fromIndex) {
    const std::size_t lineBreak = text.find_first_of(LineBreaks, std::max(fromIndex, 0));
    if (lineBreak == text.npos) return -1;
    // A pair counts as one break: "a\r\nb" from 0 gives 3, not the empty gap at 2.
    const std::size_t start = lineBreak + (text.substr(lineBreak, 2) == "\r\n" ? 2 : 1);
    return start < text.size() ? static_cast<int>(start) : -1;
}

int GetLineIndentLevel(std::string_view text, int fromIndex, int indentSpaceCount) {
    int level = 0;
    int spaces = 0;
    // The start is at most the text's length, which `substr` accepts.
    for (const char c : text.substr(FindLineStartIndex(text, fromIndex))) {
        if (c != '\t' && c != ' ') break;
        // A tab drops any unfinished run: with a count of 4, three spaces and a tab make one
        // level, and six spaces also make one.
        if (c == '\t' || ++spaces == indentSpaceCount) {
            ++level;
            spaces = 0;
        }
    }
    return level;
}

} // namespace StringUtils
