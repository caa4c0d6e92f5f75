#pragma once

#include <memory>

#include "host/platform/Display.h"

/// A screen with a size, on which nothing is shown. It draws only for a capture, in the way the window does.
class ScriptedDisplay final : public Display {
public:
    explicit ScriptedDisplay(Vec2i screenSize) : screenSize_(screenSize) {}

    Vec2i screenSize() const override { return screenSize_; }
    float pixelScale() const override { return 1; }
    void Present(const DrawList&) override {}
    Bitmap Capture(const DrawList& list) override;

private:
    Vec2i screenSize_;

    /// Started by the first capture.
    std::unique_ptr<Display> offscreen_;
};
