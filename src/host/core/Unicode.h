#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Every string is UTF-8, and a "character" is a code point. Bytes that are not UTF-8 are never an error:
/// each one reads as `ReplacementCharacter`.
namespace Unicode {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// The character that starts at `offset`, which must lie inside the text and is moved past it.
char32_t DecodeNext(std::string_view text, std::size_t& offset);
std::u32string Decode(std::string_view text);

/// A surrogate, or a number beyond the last character, is written as `ReplacementCharacter`.
void Append(std::string& text, char32_t character);
std::string Encode(std::u32string_view characters);

std::size_t CountCharacters(std::string_view text);

/// Has Unicode's White_Space property.
bool IsWhiteSpace(char32_t character);

/// In a regular expression's word class: a letter, a combining mark, a decimal digit or a connector ("_").
bool IsWordCharacter(char32_t character);

} // namespace Unicode
