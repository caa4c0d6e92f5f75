#pragma once

#include "host/ui/controls/Selectable.h"

class Button : public Selectable, public IClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// Raises `onClick` when the button accepts input.
    void OnPointerClick(const PointerEvent& event) override;

    BoundEvent<> onClick;
};
