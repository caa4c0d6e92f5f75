/*
 * Shapes and arranges text without drawing it, and checks line breaks, shrinking, alignment,
 * kerning and missing glyphs or fonts. Most box widths are measured from other strings through
 * WidthOf, so that the cases do not depend on the exact advances of the fonts.
 */
#include "host/core/Exceptions.h"
#include "host/core/Unicode.h"
#include "host/graphics/text/Fonts.h"
#include "host/graphics/text/TextLayout.h"
#include "support/HostTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class TextLayoutTest : public HostTest {
protected:
    // Shape has to come before Arrange, which places the shaped characters in the box.
    static TextLayout Laid(std::string_view text, Vec2 box, const TextStyle& style = {}) {
        TextLayout layout;
        layout.Shape(text, style);
        layout.Arrange(box);
        return layout;
    }

    // Measure gets a limit of its own, wide enough that none of these strings wraps, so the answer
    // is the natural width in the default style.
    static float WidthOf(std::string_view text) { return Laid(text, {}).Measure(1e6f).x; }

    /// The lines, with a bar between them.
    static std::string Broken(std::string_view text, const TextLayout& layout) {
        // Line ends are counted in decoded characters, not bytes, so the text is decoded before it
        // is cut and encoded again afterwards.
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines())
            lines.push_back(Unicode::Encode(Unicode::Decode(text).substr(line.begin, line.end - line.begin)));
        return fmt::format("{}", fmt::join(lines, "|"));
    }
};

TEST_F(TextLayoutTest, LinesBreakWhereEachScriptAllows) {
    struct Case {
        std::string_view text, asWideAs, lines;
    };
    // Each box is exactly as wide as the second string. A blank at a break stays on the upper line
    // even where it no longer fits, and a newline belongs to the line it ends, so a final one
    // opens an empty line. A word wider than the box splits between letters, but a line takes at
    // least one character even at width 0. In \"点亮港口。好\" four characters would fit, yet 口 moves
    // down so that the full stop does not begin a line.
    for (const Case& c : {
             Case{"one two one", "one two", "one two |one"},
             Case{"one two one", "one two o", "one two |one"},
             Case{"one\n\ntwo\n", "one two", "one\n|\n|two\n|"},
             Case{"sea-glass", "sea-gla", "sea-|glass"},
             Case{"on 5\u00A0km", "on 5 k", "on |5\u00A0km"},
             Case{"on joue !", "on joue", "on |joue !"},
             Case{"Новый уровень", "Новый уров", "Новый |уровень"},
             Case{"oooooooo", "ooo", "ooo|ooo|oo"},
             Case{"ab", "", "a|b"},
             Case{"点亮港口的灯", "点亮港口", "点亮港口|的灯"},
             Case{"点亮港口。好", "点亮港口", "点亮港|口。好"},
             Case{"点亮港「灯」", "点亮港口", "点亮港|「灯」"},
             Case{"あのブロック", "あのブロ", "あのブ|ロック"},
             Case{"点亮港120", "点亮港口", "点亮港|120"},
             Case{"항구의 등불을", "항구의 등불", "항구의 |등불을"},
         }) {
        EXPECT_EQ(Broken(c.text, Laid(c.text, {WidthOf(c.asWideAs), 1000})), c.lines);
    }
}

TEST_F(TextLayoutTest, ShrinksNoFurtherThanItMustAndBeforeItSplitsAWord) {
    const TextStyle style{.size = 48, .minSize = 24};
    const float width = WidthOf("Hafenlaterne");
    struct Case {
        Vec2 box;
        float size;
        std::size_t lines;
        bool overflows;
    };
    // At 0.75 of the width the size falls to 48 * 0.75 = 36. A height of 36 gives 30, as a line is
    // 1.2 times its size. At 0.4 of the width 19.2 would be needed, so the size stops at 24, the
    // word splits in two and the layout reports an overflow, though both lines fit the height.
    for (const Case& c : {Case{{width, 500}, 48, 1, false}, Case{{width * 0.75f, 500}, 36, 1, false},
                          Case{{width, 36}, 30, 1, false}, Case{{width * 0.4f, 500}, 24, 2, true},
                          Case{{width, 20}, 24, 1, true}}) {
        const TextLayout layout = Laid("Hafenlaterne", c.box, style);
        EXPECT_NEAR(layout.size(), c.size, 0.5f);
        EXPECT_EQ(layout.lines().size(), c.lines) << c.size;
        EXPECT_EQ(layout.overflows(), c.overflows) << c.size;
    }

    const TextLayout unwrapped = Laid("one two", {WidthOf("one"), 500}, {.wraps = false});
    EXPECT_EQ(unwrapped.lines().size(), 1u);
    EXPECT_TRUE(unwrapped.overflows());
}

TEST_F(TextLayoutTest, FitsTheBoxThatItAskedFor) {
    const std::string_view text = "Let’s get those lanterns glowing!";
    for (const float maxWidth : {333.3f, 517.0f, 1e6f}) {
        // The low minimum leaves room to shrink, so a measured box that is short by a rounding
        // error would show up as a size below 41.
        const TextStyle style{.size = 41, .minSize = 10, .outlineColor = Color()};
        const TextLayout layout = Laid(text, Laid(text, {}, style).Measure(maxWidth), style);
        EXPECT_EQ(layout.size(), 41) << maxWidth;
        EXPECT_FALSE(layout.overflows()) << maxWidth;
    }
}

TEST_F(TextLayoutTest, AlignsEachLineWithoutItsTrailingBlanks) {
    const TextLayout topLeft =
        Laid("ab\nc", {400, 300},
             {.alignment = TextAlignment::Left, .verticalAlignment = TextVerticalAlignment::Top});
    const TextLayout bottomRight =
        Laid("ab  \nc", {400, 300},
             {.alignment = TextAlignment::Right, .verticalAlignment = TextVerticalAlignment::Bottom});
    // PenBefore takes a character index, and the newline counts: the c is character 3 here and
    // character 5 in the other text, which has two more blanks. Heights grow upwards from the
    // bottom of the box.
    EXPECT_EQ(topLeft.PenBefore(3).x, 0);
    EXPECT_NEAR(topLeft.PenBefore(0).y, 300 - 48, 2);
    EXPECT_NEAR(topLeft.PenBefore(0).y - topLeft.PenBefore(3).y, 48 * TextStyle().lineSpacing, 0.01f);
    // The two blanks before the newline take no room, so the b ends at the right edge, 400.
    EXPECT_NEAR(bottomRight.PenBefore(0).x, 400 - WidthOf("ab"), 0.01f);
    EXPECT_NEAR(bottomRight.PenBefore(5).y, 10, 2);
}

TEST_F(TextLayoutTest, KernsPairs) {
    for (const auto& [first, second] : {std::pair{"A", "V"}, {"T", "o"}, {"Г", "о"}})
        EXPECT_LT(WidthOf(std::string(first) + second), WidthOf(first) + WidthOf(second) - 0.5f) << first;
    // A pair without kerning is the control: its width is close to the plain sum, so the loss
    // measured above comes from the pairs themselves.
    EXPECT_NEAR(WidthOf("HH"), 2 * WidthOf("H"), 1);
}

TEST_F(TextLayoutTest, TellsWhenNeitherFontHasACharacter) {
    // Tabs, line ends and the narrow no-break space must not count as missing, although they show
    // nothing.
    EXPECT_FALSE(Laid("Größe çğış ñ œ Ёж ひらカナ 漢字 简体 한글 ×…’«\u202F»\t\r\n", {}).hasMissingGlyph());
    EXPECT_TRUE(Laid("a\U0001F600", {}).hasMissingGlyph());
}

/// The real finder, asked for something else in place of one family.
struct FinderWithout : FontFinder {
    FinderWithout(FontFinder& real, std::string_view family) : real(real), family(family) {}

    // Asking the real finder for a family that does not exist makes the failure the platform's own
    // answer, not one made up here.
    std::optional<FontFile> Find(const FontName& name) override {
        return real.Find(name.family == family ? FontName{"No Such Family"} : name);
    }

    // Neither the finder nor the name is owned, so both must outlive this object.
    FontFinder& real;
    std::string_view family;
};

TEST_F(TextLayoutTest, AMissingFontIsNamedAndNeverReplaced) {
    for (const char* const family : {"Comfortaa", "WenQuanYi Micro Hei"}) {
        // Each font is taken away in turn while the other stays available, so the error has to
        // name the right one.
        FinderWithout finder(*platform.fontFinder, family);
        EXPECT_THAT([&] { Fonts fonts(finder); }, ThrowsMessage<IOException>(HasSubstr(family)));
    }
}

} // namespace
