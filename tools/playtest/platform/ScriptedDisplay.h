#pragma once

#include "host/platform/Display.h"

/// A screen with a size, on which nothing is shown.
class ScriptedDisplay final : public Display {
public:
    explicit ScriptedDisplay(Vec2i screenSize) : screenSize_(screenSize) {}

    Vec2i screenSize() const override { return screenSize_; }
    float pixelScale() const override { return 1; }
    void Present(const DrawList&) override {}
    Bitmap Capture(const DrawList& list) override;

private:
    Vec2i screenSize_;
};
