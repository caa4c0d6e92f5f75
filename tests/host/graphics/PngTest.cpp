/*
 * Checks that pictures survive PNG encoding, that damaged data throws or changes nothing, and that
 * halving weighs pixels evenly.
 */
#include "GraphicsTest.h"
#include "host/graphics/Png.h"

namespace {

Bitmap Sample() {
    Bitmap bitmap({3, 2}, Red);
    bitmap.At(2, 0) = {10, 20, 30, 40};
    return bitmap;
}

TEST(Png, KeepsEveryPixelAndDropsAlphaOnlyWhenAsked) {
    EXPECT_EQ(Png::Decode(Png::Encode(Sample())), Sample());
    EXPECT_EQ(Png::Decode(Png::Encode(Sample(), Png::Alpha::Drop)).At(2, 0), (Pixel{10, 20, 30, 255}));
}

TEST(Png, DamageIsEitherHarmlessOrAnException) {
    const Bytes png = Png::Encode(Sample());
    EXPECT_THROW(Texture::FromPng(""), PictureException);
    EXPECT_THROW(Texture::FromPng(Png::Encode(Bitmap({Png::LongestSide + 1, 1}))), PictureException);
    EXPECT_THROW(Png::Decode(png.substr(0, png.size() / 2)), PictureException);
    for (std::size_t i = 0; i < png.size(); ++i) {
        Bytes damaged = png;
        // The mask is not zero, so the byte really changes. Decoding may ignore that or throw, but
        // must not return another picture.
        damaged[i] ^= 0x55;
        try {
            EXPECT_EQ(Png::Decode(damaged), Sample()) << "byte " << i;
        } catch (const PictureException&) {
        }
    }
}

TEST(Bitmap, HalvingAnOddSizeWeighsEveryPixelEqually) {
    Bitmap stripes({5, 1}, Black);
    stripes.At(2, 0) = stripes.At(4, 0) = {250, 0, 0, 255};
    // Each new pixel covers 5 / 3 old ones. The middle one takes all of pixel 2 and a third of
    // each black neighbour: 250 / (5 / 3) = 150.
    const Bitmap half = stripes.Halved();
    ASSERT_EQ(half.size(), Vec2i(3, 1));
    EXPECT_EQ(half.At(0, 0), Black);
    EXPECT_NEAR(half.At(1, 0).r, 150, 1);
    EXPECT_NEAR(half.At(2, 0).r, 150, 1);
    EXPECT_TRUE(half.IsOpaque());
}

} // namespace
