#pragma once

#include <optional>

#include "host/core/BoundEvent.h"
#include "host/ui/canvas/CanvasPart.h"
#include "host/ui/pointer/PointerHandlers.h"

/// A control that can be pressed, and switched off. A press sinks and scales `pressTarget` at once; it
/// springs back on release.
class Selectable : public CanvasFilter, public IPressHandler {
public:
    static void Describe(TypeBuilder<Selectable>& type);

    /// The control's own flag. While it is off, everything in the control is tinted with `disabledTint`.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    /// Enabled, interactable, and under no canvas group that forbids it.
    bool acceptsInput() const;
    bool isPressed() const { return pressingPointer_.has_value(); }

    Color tint() const override { return interactable_ ? Color::White() : disabledTint_; }

    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;

    BoundEvent<> onPress;
    BoundEvent<> onRelease;

protected:
    void OnDisable() override;

private:
    Routine SpringBack();

    /// From 0 at rest to 1 when held down.
    void SetDepth(float depth);

    bool interactable_ = true;
    Color disabledTint_ = Color::FromRgb(0xA8A8B4);
    Ref<SceneObject> pressTarget_;
    Vec2 pressOffset_{0, 0};
    float pressScale_ = 0.95f;
    float springSeconds_ = 0.18f;

    std::optional<int> pressingPointer_;
    float depth_ = 0;
    Vec2 restingScale_{1, 1};
    RoutineHandle spring_;
};
