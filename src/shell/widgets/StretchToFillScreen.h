#pragma once

#include "host/ui/UIComponent.h"

/// Keeps its rectangle over the whole screen while its parent moves about the middle of the canvas.
class StretchToFillScreen final : public UIComponent {
private:
    void OnEnable() override { Stretch(); }
    void OnUpdate() override { Stretch(); }

    void Stretch();
};
