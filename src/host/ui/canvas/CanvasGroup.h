#pragma once

#include "host/ui/canvas/CanvasPart.h"

/// Fades or switches off everything on and below its object, canvases inside it included.
class CanvasGroup final : public CanvasFilter {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// False when an enabled group on the object or above it is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    float alpha = 1;

    /// When false, controls do nothing, but they still look the same and still stop the pointer.
    bool interactable = true;

    /// When false, the pointer passes through.
    bool blocksHits = true;

    Color tint() const override { return {.a = alpha}; }
    bool allowsHits() const override { return blocksHits; }

private:
    /// A group needs no rectangle.
    void OnCreate() override {}
};
