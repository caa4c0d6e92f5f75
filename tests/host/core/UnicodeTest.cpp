/*
 * Checks the way from UTF-8 to code points and back, the replacing of malformed input, and the
 * classes of white space and word characters.
 */
#include <gtest/gtest.h>

#include "host/core/Unicode.h"

TEST(Unicode, CharactersOfEveryLengthSurviveTheRoundTrip) {
    // The length is given because the zero would end the literal early: 1 + 1 + 2 + 3 + 4 bytes
    // make 11.
    const std::string text("a\0é港😀", 11);
    EXPECT_EQ(Unicode::Decode(text), std::u32string(U"a\0é港😀", 5));
    EXPECT_EQ(Unicode::Encode(Unicode::Decode(text)), text);
    EXPECT_EQ(Unicode::CountCharacters(text), 5u);
}

TEST(Unicode, WhatIsNotACharacterIsReplacedAndTheRestIsKept) {
    struct Case {
        std::string_view bytes;
        std::u32string_view characters;
    };
    // Each bad byte gives a replacement of its own, so the three bytes of an encoded surrogate
    // give three, while a z after a broken start is kept.
    for (const Case& c :
         {Case{"\x80z", U"\uFFFDz"}, Case{"\xC3z", U"\uFFFDz"}, Case{"\xC0\xAF", U"\uFFFD\uFFFD"},
          Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, Case{std::string_view("港", 2), U"\uFFFD\uFFFD"}}) {
        EXPECT_EQ(Unicode::Decode(c.bytes), c.characters) << testing::PrintToString(c.bytes);
    }
    // A surrogate and a number above 0x10FFFF have no encoding, so each is replaced.
    EXPECT_EQ(Unicode::Encode(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

TEST(Unicode, ClassesReachBeyondAscii) {
    for (const char32_t c : std::u32string_view(U" \t\v\r\u0085\u00A0\u2028\u3000"))
        EXPECT_TRUE(Unicode::IsWhiteSpace(c)) << +c;
    for (const char32_t c : std::u32string_view(U"a\x1F\u200B\uFEFF"))
        EXPECT_FALSE(Unicode::IsWhiteSpace(c)) << +c;
    for (const char32_t c : std::u32string_view(U"aZ7_éЖ港ー한\u0301"))
        EXPECT_TRUE(Unicode::IsWordCharacter(c)) << +c;
    for (const char32_t c : std::u32string_view(U" -'{。½😀")) EXPECT_FALSE(Unicode::IsWordCharacter(c)) << +c;
}
