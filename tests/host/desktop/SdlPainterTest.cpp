/*
 * Paints draw lists into a hidden window, where the painter may redraw just the changed parts, and
 * compares the result with the same list drawn whole. It also limits the area that the painter
 * reports as shown, so that redrawing everything each time would not pass. Both tests run twice,
 * once with a back buffer that keeps its picture and once with one that is swapped.
 */
#include <SDL.h>

#include "host/desktop/SdlDisplay.h"
#include "host/desktop/SdlPainter.h"
#include "host/graphics/Texture.h"

namespace {

constexpr Vec2i Size{80, 120};

/// One change to a picture, and how much of the window it may show again at most.
struct Change {
    const char* name;
    std::function<void(DrawList&)> draw;
    std::int64_t mostPixelsShown;
};

/// A window that is painted but never shown, so that its back buffer can be read.
class SdlPainterTest : public testing::TestWithParam<bool> {
protected:
    SdlPainterTest() {
        window_.reset(SDL_CreateWindow("", 0, 0, Size.x, Size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
        painter_ = std::make_unique<SdlPainter>(*renderer_, GetParam());
    }

    // Adds up the areas that the painter says have to be shown; where two overlap, the shared
    // pixels count twice.
    std::int64_t Paint(const DrawList& list) {
        std::int64_t shown = 0;
        for (const SDL_Rect& area : painter_->PaintWindow(list, {0, 0}, 1, false))
            shown += std::int64_t{area.w} * area.h;
        return shown;
    }

    Bitmap Window() {
        Bitmap bitmap(Size);
        // Painting may leave another target or a clip set, and the pixels have to be read from the
        // window's whole back buffer.
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels().data(),
                             Size.x * static_cast<int>(sizeof(Pixel)));
        // Brings the pixels into the form that Capture returns, so that the two can be compared.
        bitmap.Unpremultiply();
        return bitmap;
    }

    Bitmap Whole(const DrawList& list) { return painter_->Capture(list); }

private:
    // Keeps SDL's video running, as the game's window would.
    SdlDisplay display_{{.screenSize = Size, .isOffscreen = true}};
    // Members are destroyed in reverse order: first the painter, then the renderer it draws with,
    // then the window, and last the display that keeps SDL running.
    SdlHandle<SDL_Window> window_;
    SdlHandle<SDL_Renderer> renderer_;
    std::unique_ptr<SdlPainter> painter_;
};

} // namespace

TEST_P(SdlPainterTest, AWindowDrawnAgainOnlyWhereItChangedLooksAsIfDrawnWhole) {
    const auto chequer = Texture::FromBitmap(Bitmap({4, 4}, Pixel{255, 255, 0, 255}));
    // The square is the part that changes, among an image, a clip, a half-transparent rectangle
    // and a mask, each of which has to come out right when only a part is redrawn.
    const auto scene = [&](DrawList& list, Vec2 square, Color tint, Rect clip) {
        list.Reset(Size);
        list.AddRect({{0, 0}, Vec2(Size)}, {}, Color::FromRgb(0x203040));
        list.AddImage(chequer, {{10, 10}, {30, 30}}, {});
        list.PushClip(clip);
        list.AddRect({square, square + Vec2(12)}, {}, tint);
        list.AddRect({{50, 90}, {70, 110}}, {}, Color::FromRgb(0x00FF00, 0.5f));
        list.Pop();
        list.PushMask(MaskSide::Inside, [&] { list.AddRect({{0, 60}, {40, 100}}, {}, {}); });
        // This moves with the square but starts at x 40 or beyond, where the mask ends, so none of
        // it is seen and its move must not add to the area shown.
        list.AddRect({square + Vec2(0, 40), square + Vec2(30, 70)}, {}, Color::FromRgb(0xFF00FF));
        list.Pop();
    };
    const Rect everywhere{{0, 0}, Vec2(Size)};
    const std::int64_t all = std::int64_t{Size.x} * Size.y;
    // The bounds allow a margin of 2 pixels on every side: the square of 12 may take 16 by 16, its
    // move twice that for the old and the new place, and the image of 20 by 20 may take 24 by 24.
    const Change changes[] = {
        {"nothing",
         [&](DrawList& list) {
             scene(list, {40, 20}, Color::FromRgb(0xFF0000), everywhere);
         },
         0},
        {"a colour",
         [&](DrawList& list) {
             scene(list, {40, 20}, Color::FromRgb(0x0000FF), everywhere);
         },
         16 * 16},
        {"a place",
         [&](DrawList& list) {
             scene(list, {44, 25}, Color::FromRgb(0xFF0000), everywhere);
         },
         2 * 16 * 16},
        {"a clip",
         [&](DrawList& list) {
             scene(list, {40, 20}, Color::FromRgb(0xFF0000), {{0, 0}, {60, 100}});
         },
         all},
        {"a texture's pixels",
         [&](DrawList& list) {
             // The texture is the same object with new pixels, so comparing the drawings alone
             // would miss the change.
             chequer->Edit({{1, 1}, {2, 2}}).At(1, 1) = Pixel{0, 0, 255, 255};
             scene(list, {40, 20}, Color::FromRgb(0xFF0000), everywhere);
         },
         24 * 24},
        {"one more drawing",
         [&](DrawList& list) {
             scene(list, {40, 20}, Color::FromRgb(0xFF0000), everywhere);
             list.AddRect({{5, 5}, {9, 9}}, {}, Color::FromRgb(0xFFFFFF));
         },
         all},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        DrawList before, after;
        scene(before, {40, 20}, Color::FromRgb(0xFF0000), everywhere);
        // The window still shows the picture of the previous round, so this paint also tests the
        // way back from each change.
        Paint(before);
        EXPECT_EQ(Window(), Whole(before));
        change.draw(after);
        // A swapped back buffer is filled and shown whole.
        const std::int64_t shown = Paint(after);
        // When nothing has changed, even a swapped buffer need not be shown again, so the bound of
        // zero holds for both kinds.
        if (GetParam() || change.mostPixelsShown == 0)
            EXPECT_LE(shown, change.mostPixelsShown);
        else
            EXPECT_EQ(shown, all);
        EXPECT_EQ(Window(), Whole(after));
    }
}

TEST_P(SdlPainterTest, AChangeWithinAMaskIsDrawnWithTheMask) {
    const auto scene = [&](DrawList& list, float x) {
        list.Reset(Size);
        list.AddRect({{0, 0}, Vec2(Size)}, {}, Color::FromRgb(0x000000));
        list.PushMask(MaskSide::Outside, [&] { list.AddRect({{20, 20}, {60, 60}}, {}, {}); });
        list.AddRect({{x, 10}, {x + 30, 70}}, {}, Color::FromRgb(0xFFFFFF));
        list.Pop();
    };
    DrawList list;
    // The white bar is 30 wide and passes behind the hidden square from 20 to 60: it covers the
    // left edge, lies inside, covers the right edge, stays for one paint, then moves on. It
    // reaches 10 pixels above and below the square, so a part of it shows each time.
    for (const float x : {0.0f, 15.0f, 35.0f, 35.0f, 50.0f}) {
        scene(list, x);
        Paint(list);
        EXPECT_EQ(Window(), Whole(list)) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(, SdlPainterTest, testing::Bool(), [](const auto& info) {
    return info.param ? "BackBufferKept" : "BackBufferSwapped";
});
