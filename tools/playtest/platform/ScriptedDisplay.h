#pragma once

#include <memory>

#include "host/platform/Display.h"

/// A screen with a size, on which nothing is shown. It draws only for a capture, in the way the window does.
class ScriptedDisplay final : public Display {
public:
    ScriptedDisplay(Vec2i screenSize, bool isShowing) : screenSize_(screenSize), isShowing_(isShowing) {}

    Vec2i screenSize() const override { return screenSize_; }
    bool isShowing() const override { return isShowing_; }
    float pixelScale() const override { return 1; }
    void Present(const DrawList&) override {}
    Bitmap Capture(const DrawList& list) override;

private:
    Vec2i screenSize_;
    bool isShowing_;

    /// Started by the first capture.
    std::unique_ptr<Display> offscreen_;
};
