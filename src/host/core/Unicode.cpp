/*
 * Converts between UTF-8 and code points and classifies characters, using utf8proc for the
 * encoding and the category tables. Decode and CountCharacters both step through DecodeNext, so
 * they agree on the length of malformed text too. Encode builds on Append, which replaces what
 * UTF-8 can't hold.
 */
#include "host/core/Unicode.h"

#include <utf8proc.h>

namespace Unicode {
namespace {

bool IsEncodable(char32_t character) {
    return character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF);
}

utf8proc_category_t CategoryOf(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

} // namespace

char32_t DecodeNext(std::string_view text, std::size_t& offset) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                                         static_cast<utf8proc_ssize_t>(text.size() - offset), &character);
    // utf8proc_iterate gives a negative length for malformed input. Moving on by one byte then
    // guarantees that the callers' loops end, and it keeps the good text after it: the bytes FF 61
    // read as U+FFFD and "a".
    offset += length > 0 ? static_cast<std::size_t>(length) : 1;
    return length > 0 ? static_cast<char32_t>(character) : ReplacementCharacter;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += DecodeNext(text, offset);
    return characters;
}

void Append(std::string& text, char32_t character) {
    if (!IsEncodable(character)) character = ReplacementCharacter;
    // Four bytes hold the longest UTF-8 sequence, and the check above leaves only characters that
    // can be encoded.
    utf8proc_uint8_t bytes[4];
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes);
    text.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) DecodeNext(text, offset);
    return count;
}

bool IsWhiteSpace(char32_t character) {
    // U+0085 is a control character by category, so the space and separator cases miss it and it
    // needs its own test.
    constexpr char32_t NextLine = 0x85;
    // Tab to carriage return (9 to 13) are control characters as well. ASCII is settled here
    // without a category lookup.
    if (character < 0x80) return character == ' ' || (character >= '\t' && character <= '\r');
    switch (CategoryOf(character)) {
        case UTF8PROC_CATEGORY_ZS:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP: return true;
        default: return character == NextLine;
    }
}

bool IsWordCharacter(char32_t character) {
    switch (CategoryOf(character)) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
        case UTF8PROC_CATEGORY_MN:
        case UTF8PROC_CATEGORY_MC:
        case UTF8PROC_CATEGORY_ND:
        case UTF8PROC_CATEGORY_PC: return true;
        default: return false;
    }
}

} // namespace Unicode
