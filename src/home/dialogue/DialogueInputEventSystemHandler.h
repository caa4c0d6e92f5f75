#pragma once

#include "host/core/BoundEvent.h"
#include "host/ui/canvas/Graphic.h"
#include "host/ui/pointer/PointerHandlers.h"

/// An invisible area over the whole dialogue that takes every tap on it: `{clicked: Next}`.
class DialogueInputEventSystemHandler final : public Graphic, public IClickHandler {
public:
    static void Describe(TypeBuilder<DialogueInputEventSystemHandler>& type);

    BoundEvent<> clicked;

    void Draw(DrawList&, const Affine&, Color) override {}
    void OnPointerClick(const PointerEvent&) override { clicked.Raise(); }
};
