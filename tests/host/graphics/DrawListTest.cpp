/*
 * Checks the quads, batches and masks that a draw list records, without drawing a pixel.
 */
#include "GraphicsTest.h"
#include "host/graphics/DrawList.h"

namespace {

class DrawListTest : public testing::Test {
protected:
    DrawListTest() { list.Reset({80, 120}); }

    DrawList list;
    std::shared_ptr<Texture> texture = Texture::FromBitmap(Bitmap({20, 20}, White));
    const Rect square{{0, 0}, {20, 20}};
};

// Blend and colour do not split a batch, so both images share the first. The two clips intersect
// to {5, 10} to {30, 50}. Additive red at half strength is stored as 128 with zero alpha.
TEST_F(DrawListTest, OnlyATextureOrAClipBreaksABatch) {
    list.AddImage(texture, square, {});
    list.AddImage(texture, square, {}, Color::FromRgb(0xFF0000, 0.5f), Blend::Additive);
    list.AddRect(square, {}, {});
    list.PushClip({{5, 5}, {50, 50}});
    list.PushClip({{0, 10}, {30, 90}});
    list.AddRect(square, {}, {});
    list.PopAll();

    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_EQ(list.batches()[0].quadCount, 2u);
    EXPECT_EQ(list.quads()[1][0].color, (Pixel{128, 0, 0, 0}));
    EXPECT_EQ(list.batches()[2].clip, (Rect{{5, 10}, {30, 50}}));
}

// In turn: just past the right edge of 80, not a number, scaled to nothing, and fully transparent.
// The mask covers 0 to 20 and the rectangle 30 to 50, so neither is recorded.
TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen) {
    list.AddImage(texture, square, {.origin = {80, 0}});
    list.AddImage(texture, square, {.origin = {NAN, 0}});
    list.AddImage(texture, square, Affine::From({9, 9}, 0, {0, 0}));
    list.AddImage(texture, square, {}, Color::White().WithAlpha(0));
    list.PushMask(MaskSide::Inside, [&] { list.AddImage(texture, square, {}); });
    list.AddRect(square, {.origin = {30, 30}}, {});
    list.Pop();

    EXPECT_THAT(list.quads(), testing::IsEmpty());
    EXPECT_THAT(list.batches(), testing::IsEmpty());
    EXPECT_THAT(list.masks(), testing::IsEmpty());
}

TEST_F(DrawListTest, ABorderKeepsItsSizeUntilItNoLongerFitsAndThenItsShape) {
    Sprite sprite(texture);
    sprite.border = {.left = 2, .bottom = 4, .right = 6, .top = 8};
    list.AddSliced(sprite, {{0, 0}, {60, 100}}, 2, {});
    ASSERT_EQ(list.quads().size(), 9u);
    // Twice the border is 4, 8, 12 and 16, which leaves 4 to 48 across and 8 to 84 up.
    EXPECT_EQ(DrawList::BoundsOf(list.quads()[4]), (Rect{{4, 8}, {48, 84}}));
    EXPECT_EQ(list.quads()[4][0].source, Vec2(2, 16));
    EXPECT_EQ(list.quads()[4][2].source, Vec2(14, 8));

    list.Reset({80, 120});
    // The borders need 8 + 16 = 24 of a height of 6, so all shrink to a quarter: the corner goes
    // from 4 by 8 to 1 by 2, and the middle row vanishes.
    list.AddSliced(sprite, {{0, 0}, {60, 6}}, 2, {});
    ASSERT_EQ(list.quads().size(), 6u);
    EXPECT_EQ(DrawList::BoundsOf(list.quads()[0]), (Rect{{0, 0}, {1, 2}}));
}

} // namespace
