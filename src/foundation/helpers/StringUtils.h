#pragma once

#include <string_view>

/// Scanners over text. Indexes count bytes, a search includes the index that it starts from, and -1 means
/// that nothing was found. An index outside the text is no error.
namespace StringUtils {

inline constexpr int DEFAULT_SPACE_COUNT_INDENT = 4;

// A character is escaped when it follows a backslash that is not itself escaped.
int FindNextUnescapedCharacterIndex(std::string_view text, char character, int index);
int FindPreviousUnescapedCharacterIndex(std::string_view text, char character, int index);

/// Where that character begins.
int FindPreviousNonWhitespaceCharacter(std::string_view text, int index);

/// Just after the last line break at or before `fromIndex`; 0 when there is none.
int FindLineStartIndex(std::string_view text, int fromIndex);

/// Just after the next line break, unless that ends the text.
int FindNextLineStartIndex(std::string_view text, int fromIndex);

/// The line's leading tabs, plus its leading runs of `indentSpaceCount` spaces.
int GetLineIndentLevel(std::string_view text, int fromIndex,
                       int indentSpaceCount = DEFAULT_SPACE_COUNT_INDENT);

} // namespace StringUtils
