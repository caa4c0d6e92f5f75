#include "host/ui/controls/Selectable.h"

#include "host/core/FrameTime.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/CanvasGroup.h"

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable_)
        .Field("disabledTint", &Selectable::disabledTint_)
        .Field("pressTarget", &Selectable::pressTarget_)
        .Field("pressOffset", &Selectable::pressOffset_)
        .Field("pressScale", &Selectable::pressScale_)
        .Field("springSeconds", &Selectable::springSeconds_)
        .Field("onPress", &Selectable::onPress)
        .Field("onRelease", &Selectable::onRelease)
        .Operation("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::acceptsInput() const {
    return isActiveAndEnabled() && interactable_ && CanvasGroup::AllowsInteraction(object());
}

void Selectable::OnPointerPress(const PointerEvent& event) {
    if (isPressed() || !acceptsInput()) return;
    pressingPointer_ = event.pointerId;
    spring_.Stop();
    SetDepth(1);
    onPress.Raise();
}

void Selectable::OnPointerRelease(const PointerEvent& event) {
    if (pressingPointer_ != event.pointerId) return;
    pressingPointer_.reset();
    spring_ = StartRoutine(SpringBack());
    onRelease.Raise();
}

void Selectable::OnDisable() {
    CanvasFilter::OnDisable();
    pressingPointer_.reset();
    spring_.Stop();
    SetDepth(0);
}

Routine Selectable::SpringBack() {
    for (float elapsed = 0; elapsed < springSeconds_; elapsed += FrameTime::Get().unscaledDelta()) {
        // A dying swing that passes the resting place once.
        const float t = elapsed / springSeconds_;
        SetDepth((1 - t) * std::cos(t * 270 * DegreesToRadians));
        co_await NextFrame();
    }
    SetDepth(0);
}

void Selectable::SetDepth(float depth) {
    const float previous = std::exchange(depth_, depth);
    if (!pressTarget_ || depth == previous) return;
    Transform& target = pressTarget_->transform();
    if (previous == 0) restingScale_ = target.localScale();
    // By the difference, so that the target may be moved while it is pressed.
    target.SetOffset(target.offset() + pressOffset_ * (depth - previous));
    target.SetLocalScale(restingScale_ * Lerp(1.0f, pressScale_, depth));
}
