#pragma once

#include "host/ui/canvas/CanvasPart.h"

class DrawList;

/// Something that the canvas above it draws: parents before children, siblings in order.
class Graphic : public CanvasPart {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color color;

    /// Whether its rectangle stops the pointer, however transparent it is.
    bool takesHits = true;

    /// Turns the nearest mask above inside out, for this graphic alone.
    bool drawsOutsideMask = false;

    void SetColor(Color newColor) { color = newColor; }

    /// Adds the graphic, in the space of `rectTransform().rect()`. `shownColor` is `color` after the fades
    /// and tints above it. Called every frame in which that is not wholly transparent.
    virtual void Draw(DrawList& list, const Affine& toScreen, Color shownColor) = 0;
};
