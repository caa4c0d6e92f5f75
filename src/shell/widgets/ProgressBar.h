#pragma once

#include "host/animation/tweens/Tween.h"
#include "host/core/BoundEvent.h"
#include "host/ui/UIComponent.h"

/// Sizes a fill to a fraction of its own `size`, so the bar's rectangle must not stretch with its parent.
class ProgressBar final : public UIComponent {
public:
    static void Describe(TypeBuilder<ProgressBar>& type);

    Ref<RectTransform> fillRect;

    /// While the fill is on its way, this reports where it is going.
    BoundEvent<float> updateEvent;
    BoundEvent<> completedEvent;

    /// From 0 to 1.
    float progress() const { return progress_; }
    void SetProgress(float progress);

    /// Glides there, and then raises `completedEvent`. Deactivating the bar makes the fill jump to the end.
    Routine SetProgressAsync(float progress, float duration);

    void Check() const override;

private:
    void OnDisable() override { tween_.Complete(); }

    /// Takes the new value, and stops a fill that is still on its way to the old one.
    void Aim(float progress);
    Vec2 fillSize() const;
    void RaiseUpdate() const { updateEvent.Raise(progress_); }

    float progress_ = 0;
    Tween tween_;
};
