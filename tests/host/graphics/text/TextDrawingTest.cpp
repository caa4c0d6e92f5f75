/*
 * Draws short WorldText components into a DrawList and checks the quads and atlas pictures that
 * come out. Make spawns a text from a template, Drawn turns it into a list, and PictureOf cuts one
 * glyph's picture out of the texture that the list points to. The texts share one GlyphAtlas, so
 * its version and generation show when a drawing changed it or made it start again.
 */
#include <set>

#include "host/graphics/Texture.h"
#include "host/graphics/text/GlyphAtlas.h"
#include "host/graphics/text/WorldText.h"
#include "support/HostTest.h"

namespace {

class TextDrawingTest : public HostTest {
protected:
    /// In a box of 1000 by 400 units.
    Ref<WorldText> Make(std::string_view text, std::string_view style) {
        // Doubled braces come out of fmt as single ones. The text goes in without quotes, so it
        // must be something that YAML reads as a plain value.
        return Spawn(fmt::format("components: {{WorldText: {{text: {}, size: [1000, 400], style: {{{}}}}}}}",
                                 text, style))
            ->GetComponent<WorldText>();
    }

    /// Centred on (500, 500), at `scale` screen pixels to the unit.
    static DrawList Drawn(WorldText& text, float scale = 1, float pixelScale = 1) {
        DrawList list;
        list.Reset({1000, 1000}, pixelScale);
        text.Draw(list, Affine::From({500, 500}, 0, Vec2(scale)));
        return list;
    }

    // Corner 3 of a quad holds the low end of its source rectangle and corner 1 the high end. Only
    // the first batch's texture is looked at, so the quad must belong to that batch.
    static Bitmap PictureOf(const DrawList& list, std::size_t quad) {
        return list.batches()[0].texture->bitmap()->Cropped(list.quads()[quad][3].source,
                                                            list.quads()[quad][1].source);
    }

    static std::uint64_t AtlasVersion() { return GlyphAtlas::Get().texture()->version(); }
};

TEST_F(TextDrawingTest, CapitalsStandInTheMiddleOfTheBox) {
    const Vec2 center = DrawList::BoundsOf(Drawn(*Make("H", "size: 200")).quads()[0]).center();
    EXPECT_NEAR(center.x, 500, 1.5f);
    EXPECT_NEAR(center.y, 500, 1.5f);
}

TEST_F(TextDrawingTest, AtRestEachAtlasPixelIsOnePixelOfTheWindow) {
    const Ref<WorldText> text = Make("Harbour 港", "size: 47");
    for (const float pixelScale : {1.0f, 0.5f, 0.613f, 1.7f}) {
        // The first drawing at each pixel scale is thrown away. The second finds the scale
        // unchanged, and that is the state in which glyphs must sit on whole window pixels.
        Drawn(*text, 1, pixelScale);
        const DrawList list = Drawn(*text, 1, pixelScale);
        // Nine characters give eight quads, because the blank draws nothing.
        ASSERT_EQ(list.quads().size(), 8u);
        for (const DrawList::Quad& quad : list.quads()) {
            const Vec2 corner = quad[0].position * pixelScale;
            EXPECT_LT(glm::distance(corner, glm::round(corner)), 0.01f) << pixelScale;
            EXPECT_NEAR(DrawList::BoundsOf(quad).width() * pixelScale, quad[1].source.x - quad[0].source.x,
                        0.01f);
        }
    }
}

TEST_F(TextDrawingTest, ScalingRasterisesOnlyNowAndThen) {
    const Ref<WorldText> text = Make("Play", "size: 60");
    std::set<std::uint64_t> versions;
    for (float scale = 0.3f; scale < 3; scale += 0.01f) {
        const DrawList::Quad quad = Drawn(*text, scale).quads()[0];
        // A picture may be stretched to at most about 1.3 times its atlas size before a sharper
        // one is due. Together with the limit of 8 versions over some 270 scales, this rules out
        // both blurred text and a new picture at every step.
        EXPECT_LT(DrawList::BoundsOf(quad).width() / (quad[1].source.x - quad[0].source.x), 1.31f) << scale;
        versions.insert(AtlasVersion());
    }
    EXPECT_LE(versions.size(), 8u);
}

TEST_F(TextDrawingTest, EveryOutlineLiesBeneathEveryFaceAndHasNoHoles) {
    const DrawList list =
        Drawn(*Make("e8", "size: 100, outlineColor: '#FF0000', outlineWidth: 0.2, shadowColor: '#0000FF'"));
    std::vector<Pixel> colors;
    for (const DrawList::Quad& quad : list.quads()) colors.push_back(quad[0].color);
    const Pixel blue{0, 0, 255, 255}, red{255, 0, 0, 255}, white{255, 255, 255, 255};
    // Two glyphs in three layers make six quads: both shadows, then both outlines, then both
    // faces. Were they drawn glyph by glyph, the outline of the 8 would cover part of the e.
    ASSERT_THAT(colors, testing::ElementsAre(blue, blue, red, red, white, white));
    EXPECT_EQ(list.quads()[2][0].position - list.quads()[0][0].position, Vec2(0, 8));

    const Bitmap outline = PictureOf(list, 3), face = PictureOf(list, 5);
    // An outline of 0.2 at size 100 adds 20 pixels on each side, so 40 to the width. Quads 3 and 5
    // are the outline and face of the 8, whose two holes lie on the middle column read below.
    EXPECT_NEAR(outline.width() - face.width(), 40, 1);
    for (int y = 5; y < outline.height() - 5; ++y) EXPECT_EQ(outline.At(outline.width() / 2, y).a, 255) << y;
}

TEST_F(TextDrawingTest, TheVisibleLimitCountsCharactersAndMovesNothing) {
    const Ref<WorldText> text = Make("é 港ab", "size: 50");
    const DrawList whole = Drawn(*text);
    // The blank uses up one of the limit without giving a quad, so limits 1 and 2 both show one.
    // Comparing with the start of the whole drawing proves that the centred line is not laid out
    // again for the shorter text.
    for (const auto& [limit, quads] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 2}, {99999, 4}}) {
        text->SetVisibleCharacterLimit(limit);
        EXPECT_TRUE(std::ranges::equal(Drawn(*text).quads(), whole.quads().first(quads))) << limit;
    }
}

TEST_F(TextDrawingTest, AFullAtlasStartsAfreshWithoutSpoilingAnyText) {
    const Ref<WorldText> kept = Make("Q", "size: 80"), filler = Make("WM", "size: 80, weight: 0");
    const DrawList before = Drawn(*kept);
    const Bitmap picture = PictureOf(before, 0);
    // The loop ends once the atlas has started again, so the falling sizes must go on adding
    // pictures until it is full. The assertion on the height stops the test if the texture
    // outgrows its limit instead.
    for (float size = 290; GlyphAtlas::Get().generation() == 0; --size) {
        ASSERT_LE(GlyphAtlas::Get().texture()->size().y, GlyphAtlas::LargestSize.y);
        filler->SetStyle({.size = size, .weight = 0});
        ASSERT_EQ(Drawn(*filler).quads().size(), 2u);
    }
    // The old list must still show its glyph after the new start, since it may be waiting to be
    // rendered. A new drawing must give the same picture from the new atlas.
    EXPECT_EQ(PictureOf(before, 0), picture);
    EXPECT_EQ(PictureOf(Drawn(*kept), 0), picture);
}

TEST_F(TextDrawingTest, SurvivesAnyScale) {
    const Ref<WorldText> text = Make("H", "size: 50");
    // A scale of zero, next to zero or not a number gives no quads at all, while a mirrored or a
    // huge one still gives its glyph.
    for (const float scale : {0.0f, 1e-9f, std::nanf("")}) EXPECT_TRUE(Drawn(*text, scale).quads().empty());
    for (const float scale : {-1.0f, 5000.0f}) EXPECT_EQ(Drawn(*text, scale).quads().size(), 1u);
}

} // namespace
