/*
 * Asks the platform's display afresh on every call and caches nothing, so the platform must exist
 * first.
 */
#include "host/graphics/Screen.h"

#include "host/platform/Display.h"
#include "host/platform/Platform.h"

Vec2i Screen::size() {
    return Platform::Get().display->screenSize();
}

int Screen::width() {
    return size().x;
}

int Screen::height() {
    return size().y;
}

Rect Screen::rect() {
    return {.max = size()};
}

float Screen::pixelScale() {
    return Platform::Get().display->pixelScale();
}
