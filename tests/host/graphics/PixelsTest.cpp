/*
 * Draws through the real display and reads the pixels back. A test records into the shared list or
 * takes a stage's frame, Capture stores the result in picture, and At reads it with y up, as in
 * world space. Colours that went through blending or averaging are compared with a small
 * tolerance, the others exactly.
 */
#include "GraphicsTest.h"
#include "host/desktop/SdlDisplay.h"
#include "host/graphics/Png.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/graphics/tiles/TilemapRenderer.h"
#include "host/ui/canvas/Canvas.h"

namespace {

// Allows two steps a channel, since blending may round differently from one renderer to another.
MATCHER_P(Resembles, expected, "") {
    return std::abs(arg.r - expected.r) <= 2 && std::abs(arg.g - expected.g) <= 2 &&
           std::abs(arg.b - expected.b) <= 2 && std::abs(arg.a - expected.a) <= 2;
}

class PixelsTest : public GraphicsTest {
protected:
    PixelsTest() { list.Reset({80, 120}); }

    void Fill(std::uint32_t rgb) { list.AddRect({{0, 0}, {80, 120}}, {}, Color::FromRgb(rgb)); }
    void Capture(const DrawList& drawn) { picture = platform.display->Capture(drawn); }

    /// With y up.
    Pixel At(int x, int y) const { return picture.At(x, picture.height() - 1 - y); }

    /// Opaque in its lower-left and upper-right quarters.
    static std::shared_ptr<Texture> Chequer() {
        Bitmap bitmap({40, 40});
        for (int y = 0; y < 40; ++y) {
            // Row 0 is the top here. At x = 5 and y = 30 the two tests differ, so the lower left
            // is white; at x = 5 and y = 5 they agree and the pixel stays transparent.
            for (int x = 0; x < 40; ++x) bitmap.At(x, y) = (x < 20) != (y < 20) ? White : Pixel();
        }
        // Encoded first, so that the texture has to go through PNG decoding.
        return Texture::FromPng(Png::Encode(bitmap));
    }

    DrawList list;
    Bitmap picture;
};

TEST_F(PixelsTest, BlendsInOrderWithinTheClip) {
    Fill(0xFF0000);
    Fill(0x0000FF);
    list.AddRect({{0, 0}, {10, 10}}, {}, Color::FromRgb(0xFF0000, 0.5f));
    // A clip includes its lower edges: pixel 70, 100 turns cyan, as green is added to blue, while
    // 69 and 99 stay blue.
    list.PushClip({{70, 100}, {80, 120}});
    list.AddRect({{0, 0}, {80, 120}}, {}, Color::FromRgb(0x00FF00), Blend::Additive);
    list.Pop();
    Capture(list);
    EXPECT_THAT(At(5, 5), Resembles(Pixel{128, 0, 127, 255}));
    EXPECT_EQ(At(70, 100), (Pixel{0, 255, 255, 255}));
    EXPECT_EQ(At(69, 100), Blue);
    EXPECT_EQ(At(70, 99), Blue);
}

TEST_F(PixelsTest, AMaskShowsOneSideOfItsShape) {
    for (const auto& [side, inside, outside] :
         {std::tuple(MaskSide::Inside, Red, Blue), std::tuple(MaskSide::Outside, Blue, Red)}) {
        list.Reset({80, 120});
        Fill(0x0000FF);
        list.PushMask(side, [&] { list.AddImage(Chequer(), {{10, 20}, {50, 60}}, {}); });
        Fill(0xFF0000);
        list.Pop();
        Capture(list);
        EXPECT_EQ(At(10, 20), inside);
        EXPECT_EQ(At(49, 59), inside);
        // The first point lies in a transparent quarter of the picture, so the mask follows alpha
        // and not just the rectangle. The others are one pixel beyond its left, lower, right and
        // upper edges.
        for (const Vec2i p : {Vec2i(40, 30), Vec2i(9, 20), Vec2i(10, 19), Vec2i(50, 59), Vec2i(49, 60)})
            EXPECT_EQ(At(p.x, p.y), outside) << p.x << ", " << p.y;
    }
}

TEST_F(PixelsTest, MasksNestAndEndWherePopped) {
    Fill(0x0000FF);
    list.PushMask(MaskSide::Inside, [&] { list.AddImage(Chequer(), {{0, 0}, {40, 40}}, {}); });
    // Red needs both masks: 15, 15 passes, 7, 7 falls in the hole, and 30, 10 is in a transparent
    // quarter of the outer mask.
    list.PushMask(MaskSide::Outside, [&] { list.AddRect({{5, 5}, {10, 10}}, {}, {}); });
    Fill(0xFF0000);
    list.PopAll();
    list.AddRect({{60, 60}, {70, 70}}, {}, Color::FromRgb(0x00FF00));
    Capture(list);
    EXPECT_EQ(At(15, 15), Red);
    EXPECT_EQ(At(7, 7), Blue);
    EXPECT_EQ(At(30, 10), Blue);
    EXPECT_EQ(At(65, 65), Green);
}

TEST_F(PixelsTest, AShrunkenPictureIsAveragedWithoutADarkFringe) {
    // One white line in four, on transparent black: sampling alone would miss every line.
    Bitmap lines({64, 64});
    for (int y = 0; y < 64; y += 4) std::fill_n(&lines.At(0, y), 64, White);
    // At half scale the 64 rows land on 16 pixels, four to one. A quarter of white over red gives
    // 255, 64, 64; a darker red channel would mean that the transparent black had bled in.
    list.Reset({80, 120}, 0.5f);
    Fill(0xFF0000);
    list.AddImage(Texture::FromPng(Png::Encode(lines)), {{0, 0}, {32, 32}}, {});
    Capture(list);
    EXPECT_EQ(picture.size(), Vec2i(40, 60));
    EXPECT_THAT(At(8, 8), Resembles(Pixel{255, 64, 64, 255}));
}

TEST_F(PixelsTest, ChangesToATextureAreShown) {
    const auto texture = Texture::FromBitmap(Bitmap({4, 4}, Red));
    const auto show = [&] {
        // The list is as large as the texture, so each texel lands on one pixel and the pictures
        // can be compared whole.
        list.Reset({4, 4});
        list.AddImage(texture, list.clip(), {});
        Capture(list);
    };
    show();
    // Each edit names only the area it changes. Two separate ones before a single draw must both
    // arrive.
    texture->Edit({{1, 0}, {2, 1}}).At(1, 0) = Green;
    texture->Edit({{2, 3}, {3, 4}}).At(2, 3) = Blue;
    show();
    EXPECT_EQ(picture, *texture->bitmap());
    // Another size than before, so updating the old pixels in place would not do.
    texture->Assign(Bitmap({2, 7}, White));
    show();
    EXPECT_EQ(picture, Bitmap({4, 4}, White));
}

TEST_F(PixelsTest, ADamagedPictureIsReportedOnceAndLeftOut) {
    const Bytes png = Png::Encode(Bitmap({9, 9}, Red));
    Fill(0x0000FF);
    // The first 45 bytes include the PNG signature and header, 33 bytes together, so the texture
    // can be made and the damage shows only once its pixels are needed.
    list.AddImage(Texture::FromPng(png.substr(0, 45)), list.clip(), {});
    Capture(list);
    Capture(list);
    EXPECT_EQ(At(5, 5), Blue);
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

TEST_F(PixelsTest, ADisabledCamerasStillOutlivesWhatItShows) {
    auto sprite = std::make_unique<Sprite>(Chequer());
    // Watches the picture without keeping it alive.
    const std::weak_ptr<Texture> art = sprite->texture();
    sprite->pixelsPerUnit = 10;
    const auto renderer = SpawnWith<SpriteRenderer>("SpriteRenderer", "color: '#FF0000'");
    renderer->SetSprite(sprite.get());
    // The picture is 4 units wide, so it covers 20 to 60 across and 80 to 120 up. Its upper right
    // is opaque and its upper left shows the background; were the still upside down, 50, 10 would
    // be red.
    renderer->transform().SetPosition({0, 4});
    const auto still =
        SpawnWith<Camera>("Camera", "enabled: false, orthographicSize: 6, backgroundColor: '#0000FF'")
            ->RenderToTexture();
    renderer->object().DestroyImmediately();
    sprite.reset();

    // Reading must not use the still up, nor may the still hold on to the art it was drawn from.
    for (int reading = 0; reading < 2; ++reading) {
        picture = Texture::ReadPixels(still);
        EXPECT_EQ(At(50, 110), Red);
        EXPECT_EQ(At(30, 110), Blue);
        EXPECT_EQ(At(50, 10), Blue);
        EXPECT_TRUE(art.expired());
    }
}

TEST(SdlDisplay, AWindowOfAnotherShapeHasBarsBeyondTheScreen) {
    SdlDisplay display({.screenSize = {80, 120}, .windowSize = Vec2i(100, 60), .isOffscreen = true});
    // The height decides: 60 / 120 = 0.5 against 100 / 80. The screen is 40 wide in the window,
    // with bars of 30 on both sides. So 80, 45 becomes (80 - 30) / 0.5 = 100, beyond the screen's
    // 80, and (60 - 45) / 0.5 = 30.
    EXPECT_EQ(display.pixelScale(), 0.5f);
    EXPECT_EQ(display.WindowToScreen({30, 0}), Vec2(0, 120));
    EXPECT_EQ(display.WindowToScreen({80, 45}), Vec2(100, 30));
}

TEST_F(PixelsTest, CellsOfATileMapStayLitAboveACanvasThatDimsTheWorldUnderThem) {
    content.Add("Wall", "{is: Tile, sprite: Square}");
    content.Add("Legend", "{is: TileLegend, tiles: {'#': Wall}}");
    camera->backgroundColor = Color::FromRgb(0x0000FF);
    Spawn("components: {Tilemap: {legend: Legend, rows: '#'}, TilemapRenderer: {sortingOrder: 111}}");
    Spawn(R"(
components:
  RectTransform: {anchor: Stretch}
  Canvas: {mode: Camera, sortingOrder: 110}
children:
  - {name: Shade, components: {RectTransform: {size: 12000}, Image: {sprite: Square, color: "#00000080"}}}
)")
        ->GetComponent<Canvas>()
        ->SetCamera(camera);

    // Order 111 puts the tile after the canvas at 110. Cell 0, 0 covers pixels 40 to 50 and 60 to
    // 70, and the half black shade leaves 127 of the blue around it.
    EXPECT_THAT(NextFrameColors(), testing::ElementsAre(Blue, Pixel{0, 0, 0, 128}, White));
    Capture(Stage::Get().lastFrame());
    EXPECT_EQ(At(45, 65), White);
    EXPECT_THAT(At(35, 65), Resembles(Pixel{0, 0, 127, 255}));
    EXPECT_THAT(At(45, 55), Resembles(Pixel{0, 0, 127, 255}));
}

} // namespace
