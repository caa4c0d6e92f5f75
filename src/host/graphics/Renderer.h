#pragma once

#include "host/graphics/Drawable.h"

/// Something that is drawn in the world, as opposed to on a canvas.
class Renderer : public Drawable {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// The box around what it draws, in the world.
    virtual Rect bounds() const = 0;
};
