/*
 * Shows a fraction by resizing fillRect, either at once or with a tween. Aim stops the running
 * tween and stores the clamped value, fillSize turns it into a size, and updateEvent reports it.
 */
#include "shell/widgets/ProgressBar.h"

#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"

void ProgressBar::Describe(TypeBuilder<ProgressBar>& type) {
    type.Field("fillRect", &ProgressBar::fillRect)
        .Field("updateEvent", &ProgressBar::updateEvent)
        .Field("completedEvent", &ProgressBar::completedEvent)
        .Operation("SetProgress", &ProgressBar::SetProgress);
}

void ProgressBar::SetProgress(float progress) {
    Aim(progress);
    fillRect->SetRelativeSize(fillSize());
    RaiseUpdate();
}

Routine ProgressBar::SetProgressAsync(float progress, float duration) {
    if (duration <= 0) {
        SetProgress(progress);
    } else {
        Aim(progress);
        const auto get = [fill = fillRect] { return fill->relativeSize(); };
        const auto set = [fill = fillRect](Vec2 size) { fill->SetRelativeSize(size); };
        // A local copy is awaited, since a later call can replace tween_ while this routine is
        // suspended.
        const Tween tween = tween_ = Tween::To(fillRect, get, set, fillSize(), duration);
        tween.Ease(Easing::OutQuad).OnUpdate(this, [this] { RaiseUpdate(); });
        co_await tween;
    }
    completedEvent.Raise();
}

void ProgressBar::Check() const {
    if (!fillRect) throw ContentException("a ProgressBar needs a fillRect");
}

void ProgressBar::Aim(float progress) {
    tween_.Kill();
    progress_ = Clamp01(progress);
}

// Only the width follows the progress: a bar of 200 by 20 at 0.25 gives a fill of 50 by 20.
Vec2 ProgressBar::fillSize() const {
    return rectTransform().relativeSize() * Vec2(progress_, 1);
}
