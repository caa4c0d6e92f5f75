/*
 * Finds the SDL window, maps a point of the fitted screen to a window pixel, and asks the X server
 * for that pixel's colour.
 */
#include "programs/WindowPixels.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <fmt/format.h>

// Apart from the host's headers, whose `Display` is not Xlib's.

std::string ShownAt(Vec2i screen, Vec2 point) {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; !window && id < 16; ++id) window = SDL_GetWindowFromID(id);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return "no window";

    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // The smaller ratio fits the whole screen, and what is left becomes equal margins: a 1080 by
    // 960 window around a 540 by 960 screen gives scale 1 and corner (270, 0), so point (120, 480)
    // is read at (390, 480).
    const float scale = std::min(static_cast<float>(width) / screen.x, static_cast<float>(height) / screen.y);
    const Vec2 corner = (Vec2(width, height) - Vec2(screen) * scale) / 2.0f;
    const Vec2i at(corner + point * scale);
    XImage* const image =
        XGetImage(info.info.x11.display, info.info.x11.window, at.x, at.y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return "nothing";
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return fmt::format("#{:06X}", pixel & 0xFFFFFF);
}
