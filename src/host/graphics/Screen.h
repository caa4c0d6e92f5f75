#pragma once

#include "host/core/Math.h"

/// The screen that the game sees, in pixels with y up. It stays the same for a whole run, whatever happens
/// to the window.
namespace Screen {

/// What art and UI are made for.
inline constexpr Vec2i ReferenceSize{1080, 1920};

Vec2i size();
int width();
int height();
Rect rect();

/// Real pixels to one of the screen's. This does change with the window.
float pixelScale();

} // namespace Screen
