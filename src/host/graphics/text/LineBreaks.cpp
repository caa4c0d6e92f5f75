/*
 * Judges a break from the two characters beside it alone. What forbids a break is tested first,
 * then blanks, hyphens and scripts without spaces.
 */
#include "host/graphics/text/LineBreaks.h"

#include <string_view>

#include "host/core/Unicode.h"

namespace {

constexpr char32_t ZeroWidthSpace = 0x200B;
constexpr std::u32string_view NoBreakSpaces = U"\u00A0\u2007\u202F";
constexpr std::u32string_view Hyphens = U"-‐–—";
constexpr std::u32string_view NeverFirst =
    U"!%),.:;?]}»’”…‥—、。〉》」』】〕〗〜・ー々ゝゞヽヾ！％），．：；？］｝～"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NeverLast = U"([{«‘“¿¡〈《「『【〔〖（［｛";

bool IsAmong(std::u32string_view set, char32_t character) {
    return set.find(character) != set.npos;
}

/// Ideographs, kana and their punctuation; not Hangul.
bool IsWrittenWithoutSpaces(char32_t c) {
    // The gap after 0x312F leaves out Hangul compatibility letters, and the end at 0xFF9F the
    // half-width ones.
    return (c >= 0x2E80 && c <= 0x312F) || (c >= 0x31F0 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF9F) || (c >= 0x20000 && c <= 0x3FFFF);
}

} // namespace

bool IsBlank(char32_t character) {
    return character < ' ' || character == ZeroWidthSpace || Unicode::IsWhiteSpace(character);
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // This also keeps French punctuation, which follows a space, with its word.
    if (IsBlank(after) || IsAmong(NeverFirst, after) || IsAmong(NeverLast, before)) return false;
    // In a run of blanks only the last can get here, as a blank `after` was refused above.
    if (IsBlank(before)) return !IsAmong(NoBreakSpaces, before);
    // Keeps "-5" and "10-20" whole, while "well-known" may break after its hyphen.
    if (IsAmong(Hyphens, before)) return after < '0' || after > '9';
    return IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}
