/*
 * Opens a window with an SDL renderer and shows draw lists in it, centred and scaled to fit. The
 * constructor starts SDL's video, then makes the window, renderer, front buffer and painter in
 * that order, as each needs something made before it. Each Present measures the fit, lets painter_
 * draw what changed and gives the resulting areas to Show, which copies just these or swaps the
 * buffers. Window events set isDamaged_, and the next Present then shows the window whole.
 */
#include "host/desktop/SdlDisplay.h"

#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "host/core/Exceptions.h"
#include "host/core/Log.h"
#include "host/desktop/SdlFrontBuffer.h"
#include "host/desktop/SdlPainter.h"
#include "host/graphics/Texture.h"

namespace {

bool IsSet(const char* variable) {
    const char* const value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing, and says nothing of it.
const char* DesktopDrivers() {
    // SDL tries the names from left to right, so with both variables set Wayland is used only if
    // X11 fails.
    if (IsSet("DISPLAY")) return IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    if (IsSet("WAYLAND_DISPLAY")) return "wayland";
    if (IsSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
    throw Exception("There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set.");
}

float ScaleToFit(Vec2i size, Vec2 room) {
    const Vec2 scales = room / Vec2(size);
    return std::min(scales.x, scales.y);
}

Vec2i StartingSize(const SdlDisplayOptions& options) {
    constexpr float ShareOfDesktop = 0.9f;
    if (options.windowSize) return *options.windowSize;
    SDL_Rect desktop;
    if (options.isOffscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return options.screenSize;
    // An 800x1600 screen on a 1920x1080 desktop has 1728x972 of room, so the scale is 0.6075 and
    // the window 486x972. The cap of 1 keeps a small screen from being enlarged.
    const float scale = ScaleToFit(options.screenSize, Vec2(desktop.w, desktop.h) * ShareOfDesktop);
    return SdlPainter::PixelSize(options.screenSize, std::min(scale, 1.0f));
}

} // namespace

SdlDisplay::Video::Video(bool isOffscreen) {
    if (isOffscreen) {
        // Override priority beats an SDL_VIDEODRIVER set in the environment; the plain SDL_SetHint
        // in the other branch gives way to it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DesktopDrivers());
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Exception(fmt::format("There is no display to open a window on: {}.", SDL_GetError()));
}

SdlDisplay::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Without this, the driver forced for an offscreen display would still hold for the next one.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

SdlDisplay::SdlDisplay(const SdlDisplayOptions& options)
    : screenSize_(options.screenSize), video_(options.isOffscreen) {
    const Vec2i size = StartingSize(options);
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                         (options.isOffscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, flags));
    if (!renderer_)
        throw Exception(fmt::format("A window with OpenGL could not be opened: {}.", SDL_GetError()));

    frontBuffer_ = SdlFrontBuffer::For(*window_);
    painter_ = std::make_unique<SdlPainter>(*renderer_, frontBuffer_ != nullptr);
    fit_ = MeasureFit();
    // Comes last because a constructor that throws never reaches the destructor, and the watch
    // would be left with a dead pointer.
    SDL_AddEventWatch(WatchEvent, this);
}

SdlDisplay::~SdlDisplay() {
    SDL_DelEventWatch(WatchEvent, this);
}

bool SdlDisplay::isShowing() const {
    return !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void SdlDisplay::Present(const DrawList& list) {
    const Fit fit = MeasureFit();
    const bool isResized = fit != fit_;
    // The flag is cleared before drawing, so that Show can set it again for the next frame.
    const bool isExposed = std::exchange(isDamaged_, false) || isResized;
    fit_ = fit;
    const std::span<const SDL_Rect> changed = painter_->PaintWindow(list, fit.corner, fit.scale, isExposed);
    if (!changed.empty()) Show(changed, isResized);
    painter_->FreeDeadTextures();
}

void SdlDisplay::Show(std::span<const SDL_Rect> areas, bool isResized) {
    if (!frontBuffer_) {
        SDL_RenderPresent(renderer_.get());
    } else if (isResized) {
        // A back buffer takes its window's new size only when it is swapped, which loses what it held.
        SDL_RenderPresent(renderer_.get());
        painter_->ForgetWindow(true);
    } else if (!frontBuffer_->Show(*renderer_, areas)) {
        Log::Warning(
            "[SdlDisplay.Show] The window could not be shown in parts; it is drawn whole from now on.");
        frontBuffer_.reset();
        painter_->ForgetWindow(false);
        isDamaged_ = true;
    }
}

Bitmap SdlDisplay::Capture(const DrawList& list) {
    painter_->FreeDeadTextures();
    return painter_->Capture(list);
}

void SdlDisplay::SetIcon(Bitmap icon) {
    // The surface borrows the bitmap's pixels, so icon must live until the surface is freed.
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels().data(), icon.width(), icon.height(), 32, icon.width() * static_cast<int>(sizeof(Pixel)),
        SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

// Window units become drawable pixels, then picture pixels, then screen units with y up. For a
// 400x400 screen in an 800x600 window of 1600x1200 pixels, the scale is 3 and the corner (200, 0):
// (400, 150) becomes pixel (600, 300) and then (200, 300).
Vec2 SdlDisplay::WindowToScreen(Vec2 point) const {
    const Fit fit = MeasureFit();
    const Vec2 pixel = point * Vec2(fit.output) / Vec2(windowSize()) - Vec2(fit.corner);
    const Vec2 picture = SdlPainter::PixelSize(screenSize_, fit.scale);
    return Vec2(pixel.x, picture.y - pixel.y) / fit.scale;
}

Vec2i SdlDisplay::windowSize() const {
    Vec2i size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    // WindowToScreen divides by this size, so neither side may be 0.
    return glm::max(size, 1);
}

int SdlDisplay::WatchEvent(void* display, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT) static_cast<SdlDisplay*>(display)->isDamaged_ = true;
    return 0;
}

SdlDisplay::Fit SdlDisplay::MeasureFit() const {
    Fit fit;
    SDL_GL_GetDrawableSize(window_.get(), &fit.output.x, &fit.output.y);
    fit.output = glm::max(fit.output, 1);
    fit.scale = ScaleToFit(screenSize_, fit.output);
    // An odd remainder rounds down: with 5 spare pixels the left bar gets 2 and the right one 3.
    fit.corner = (fit.output - SdlPainter::PixelSize(screenSize_, fit.scale)) / 2;
    return fit;
}
