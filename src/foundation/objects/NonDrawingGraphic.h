#pragma once

#include "host/ui/canvas/Graphic.h"

/// An invisible area that still takes the pointer.
class NonDrawingGraphic final : public Graphic {
public:
    void Draw(DrawList&, const Affine&, Color) override {}
};
