/*
 * Moves a content rectangle inside a viewport by drag, wheel or code. A drag sets the position
 * directly and estimates a velocity; after release, `OnUpdate` lets the content glide on with it
 * and brings it back from beyond its ends. `Limits` gives the allowed range of the anchored
 * position, `Overshoot` the distance outside it, and movements end in `MoveTo`, which leaves
 * locked axes alone. While `drag_` is set, the wheel and the glide are suspended.
 */
#include "host/ui/controls/ScrollView.h"

#include "host/core/Exceptions.h"
#include "host/core/FrameTime.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/CanvasGroup.h"
#include "host/ui/layout/Layout.h"

namespace {

// Rates of exponential decay, per second.
constexpr float GlideFriction = 2.5f;
// Ten times the friction of a glide, so the content soon stops once it is past an end.
constexpr float OvershootFriction = 25;
constexpr float SpringRate = 12;
constexpr float VelocitySmoothing = 25;

// Below these, in canvas units (a second), the content is at rest.
constexpr float RestingSpeed = 5;
constexpr float RestingOvershoot = 0.25f;

/// The content follows a pull past its end less and less, and never by more than this part of the viewport.
constexpr float LongestStretch = 0.4f;

// With a reach of 200, a pull of 200 gives a stretch of 100, and a longer pull approaches 200
// without getting there.
Vec2 StretchFor(Vec2 pull, Vec2 reach) {
    return pull * reach / (glm::abs(pull) + reach);
}

// The inverse of `StretchFor`: a stretch of 100 with a reach of 200 gives back 200. The lower
// bound of 1 prevents a division by zero when the stretch equals the reach.
Vec2 PullFor(Vec2 stretch, Vec2 reach) {
    return stretch * reach / glm::max(reach - glm::abs(stretch), Vec2(1));
}

// At least 1, so that an empty viewport doesn't make `StretchFor` divide zero by zero.
Vec2 ReachIn(const RectTransform& viewport) {
    return glm::max(viewport.size() * LongestStretch, Vec2(1));
}

} // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movement", &ScrollView::movement)
        .Field("inertia", &ScrollView::inertia)
        .Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport_)
        .Field("wheelStep", &ScrollView::wheelStep_);
}

Vec2 ScrollView::normalizedPosition() const {
    Layout::Rebuild(object());
    const Rect limits = Limits();
    Vec2 position{0, 0};
    for (const Axis axis : {AxisX, AxisY}) {
        // 0 means the highest anchored position and 1 the lowest. An axis with no room to scroll
        // stays at 0, which also avoids dividing by zero.
        if (limits.size()[axis] > 0)
            position[axis] = (limits.max - content->anchoredPosition())[axis] / limits.size()[axis];
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Layout::Rebuild(object());
    velocity_ = {0, 0};
    MoveTo(Limits().At(1.0f - position));
}

void ScrollView::OnGrab(const PointerEvent&) {
    // A press halts a glide, but a second pointer doesn't disturb the velocity of a running drag.
    if (!drag_) velocity_ = {0, 0};
}

void ScrollView::OnDragStart(const PointerEvent& event) {
    if (drag_ || !content || !CanvasGroup::AllowsInteraction(object())) return;
    const Vec2 position = content->anchoredPosition();
    const Vec2 stretch = Overshoot(position);
    // Where the content would be without resistance. Content caught 100 past its end with a reach
    // of 200 counts as 200 past, which `OnDrag` turns back into 100, so it doesn't jump.
    const Vec2 unresisted = position - stretch + PullFor(stretch, ReachIn(viewport()));
    drag_ = Drag{event.pointerId, unresisted - viewport().ScreenToLocal(event.pressPosition)};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!drag_ || drag_->pointerId != event.pointerId || !content) return;
    const Vec2 before = content->anchoredPosition();
    const Vec2 wanted = viewport().ScreenToLocal(event.position) + drag_->grip;
    const Vec2 pull = Overshoot(wanted);
    const Vec2 stretch =
        movement == ScrollMovement::Elastic ? StretchFor(pull, ReachIn(viewport())) : Vec2(0);
    // `wanted - pull` is the nearest position within the limits; the resisted part is added on
    // top.
    MoveTo(wanted - pull + stretch);

    const float seconds = FrameTime::Get().unscaledDelta();
    // No time has passed, so there is no velocity to derive.
    if (seconds <= 0) return;
    const Vec2 velocity = (content->anchoredPosition() - before) / seconds;
    // The weight of the old velocity depends on the frame's length, so smoothing is alike at
    // different frame rates. At 0.02 seconds it is exp(-0.5), about 0.61.
    velocity_ = Lerp(velocity, velocity_, std::exp(-VelocitySmoothing * seconds));
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (drag_ && drag_->pointerId == event.pointerId) drag_.reset();
}

void ScrollView::OnWheel(Vec2 notches) {
    if (drag_ || !content || !CanvasGroup::AllowsInteraction(object())) return;
    // The usual wheel serves a view that only goes sideways, too.
    const Vec2 step = vertical ? -notches : Vec2(notches.y - notches.x, 0);
    // In a view that only goes sideways, one notch of either wheel axis moves it: (0, 1) becomes a
    // step of (1, 0), and (1, 0) one of (-1, 0).
    const Vec2 wanted = content->anchoredPosition() + step * wheelStep_;
    velocity_ = {0, 0};
    MoveTo(wanted - Overshoot(wanted));
}

void ScrollView::Check() const {
    const SceneObject& frame = viewport_ ? viewport_->object() : object();
    // `Limits` compares the content with the viewport's rectangle directly, which holds only for a
    // direct child.
    if (!content || content->object().parent() != &frame)
        throw ArgumentException("a scroll view needs content that is a child of its viewport");
}

void ScrollView::OnDisable() {
    drag_.reset();
    velocity_ = {0, 0};
}

void ScrollView::OnUpdate() {
    if (drag_ || !content) return;
    const float seconds = FrameTime::Get().unscaledDelta();
    if (!inertia || glm::length(velocity_) < RestingSpeed) velocity_ = {0, 0};
    Vec2 position = content->anchoredPosition() + velocity_ * seconds;
    const Vec2 overshoot = Overshoot(position);
    for (const Axis axis : {AxisX, AxisY}) {
        velocity_[axis] *= std::exp(-(overshoot[axis] != 0 ? OvershootFriction : GlideFriction) * seconds);
        const bool springs =
            movement == ScrollMovement::Elastic && std::abs(overshoot[axis]) > RestingOvershoot;
        // Elastic content loses a share of its overshoot, about 18% in a frame of 1/60 second. In
        // the other cases the factor is 1, which puts it exactly on the limit.
        position[axis] -= overshoot[axis] * (springs ? 1 - std::exp(-SpringRate * seconds) : 1);
    }
    MoveTo(position);
}

Rect ScrollView::Limits() const {
    const Rect view = viewport().rect();
    const Vec2 scale = content->transform().localScale();
    const Vec2 anchor = content->transform().anchor();
    // Room left over when the content is smaller than the view. It is shared out by the pivot:
    // with 60 spare and a pivot of 0.5, 30 goes on each side. Both limits are then equal, so the
    // content cannot scroll.
    const Vec2 gap = glm::max(view.size() - content->size() * scale, Vec2(0));
    const Vec2 highest = view.min + gap * content->pivot() - content->rect().min * scale - anchor;
    return {highest - glm::max(content->size() * scale - view.size(), Vec2(0)), highest};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    if (movement == ScrollMovement::Unrestricted) return {0, 0};
    const Rect limits = Limits();
    // Negative below the range, positive above it and zero inside.
    return position - glm::clamp(position, limits.min, limits.max);
}

void ScrollView::MoveTo(Vec2 position) {
    // Where `axes()` is 0, the current coordinate is kept.
    content->SetAnchoredPosition(position * axes() + content->anchoredPosition() * (1.0f - axes()));
}
