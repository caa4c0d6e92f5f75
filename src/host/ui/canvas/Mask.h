#pragma once

#include "host/core/Enum.h"
#include "host/ui/canvas/CanvasPart.h"

enum class MaskShape {
    /// Costs nothing, but stays upright when the object turns.
    Rectangle,
    /// The alpha of the graphic on the same object.
    Image,
};
ENUM_NAMES(MaskShape, Rectangle, Image)

/// Shows the graphics below its object only inside a shape, and lets the pointer hit them only inside its
/// rectangle. A canvas that overrides sorting escapes it.
class Mask final : public CanvasPart {
public:
    static void Describe(TypeBuilder<Mask>& type);

    MaskShape shape = MaskShape::Rectangle;

    /// Whether the graphic on the same object is drawn as well.
    bool showsImage = true;
};
