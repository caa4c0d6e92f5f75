#include "host/graphics/Screen.h"

#include "host/platform/Display.h"
#include "host/platform/Platform.h"

Vec2i Screen::size() {
    const auto& display = Platform::Get().display;
    return display ? display->screenSize() : ReferenceSize;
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
    const auto& display = Platform::Get().display;
    return display ? display->pixelScale() : 1;
}
