#pragma once

#include "host/core/Math.h"

class Bitmap;
class DrawList;

/// Where pictures go. Main thread only.
class Display {
public:
    virtual ~Display() = default;

    /// The screen that the game sees, which never changes.
    virtual Vec2i screenSize() const = 0;

    /// Real pixels to one of the screen's, as the window is now.
    virtual float pixelScale() const = 0;

    /// Whether a frame shown now would be seen. While it would not, the host builds none.
    virtual bool isShowing() const = 0;

    /// Shows a frame. It may return at once when nothing has changed, so it does not pace the game.
    virtual void Present(const DrawList& list) = 0;

    /// Draws the list over transparency, at its own size and pixel scale, without showing it.
    virtual Bitmap Capture(const DrawList& list) = 0;
};
