#pragma once

#include <memory>
#include <span>

#include <SDL.h>

/// Shows parts of a window's back buffer without swapping it, where the window's GL offers that. The back
/// buffer then keeps what was drawn in it, so a frame need only draw what changed, and show only that.
class SdlFrontBuffer {
public:
    /// Null when the window's GL cannot copy part of a back buffer: then it is swapped, and must be filled
    /// whole each time.
    static std::unique_ptr<SdlFrontBuffer> For(SDL_Window& window);

    ~SdlFrontBuffer();

    /// `areas` in the window's pixels from its top left. What was drawn before is flushed first. Gives false
    /// when the X server refused: the window may have changed size before SDL heard of it, and its back
    /// buffer then has another.
    bool Show(SDL_Renderer& renderer, std::span<const SDL_Rect> areas);

private:
    struct Native;

    explicit SdlFrontBuffer(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native_;
};
