/*
 * Creates tweens and implements the handle that configures and steers them. Start() registers a
 * RunningTween with the runner; the chained calls go through With(), which changes that tween in
 * place and returns the same handle. On a handle that is empty or whose tween is done, those calls
 * do nothing.
 */
#include "host/animation/tweens/Tween.h"

#include "host/animation/tweens/TweenRunner.h"
#include "host/scene/SceneObject.h"

namespace {

// The lambdas hold a bare pointer to the transform, so the object is also passed as the tween's
// target: once its lifetime ends, isDone() is true.
template <auto Get, auto Set, class T>
Tween TweenTransform(const Ref<SceneObject>& object, T end, float duration) {
    Transform* const transform = &object->transform();
    return Tween::To(
        object, [transform] { return (transform->*Get)(); },
        [transform](T value) { (transform->*Set)(value); }, end, duration);
}

} // namespace

// `get` is only stored here. It is first called when the tween first shows a value, so the start
// is whatever it finds after the delay.
Tween Tween::Start(Owner target, std::function<Channels()> get, std::function<void(const Channels&)> set,
                   Channels end, float duration) {
    RunningTween& tween = TweenRunner::Get().Add(target.lifetime);
    tween.get = std::move(get);
    tween.set = std::move(set);
    tween.end = end;
    tween.duration = duration;
    return Tween(&tween);
}

template <class Change>
Tween Tween::With(Change change) const {
    if (!isDone()) change(*running_);
    return *this;
}

Tween Tween::Move(Ref<SceneObject> object, Vec2 worldPosition, float duration) {
    return TweenTransform<&Transform::position, &Transform::SetPosition>(object, worldPosition, duration);
}

Tween Tween::MoveLocal(Ref<SceneObject> object, Vec2 localPosition, float duration) {
    return TweenTransform<&Transform::localPosition, &Transform::SetLocalPosition>(object, localPosition,
                                                                                   duration);
}

Tween Tween::MoveOffset(Ref<SceneObject> object, Vec2 offset, float duration) {
    return TweenTransform<&Transform::offset, &Transform::SetOffset>(object, offset, duration);
}

Tween Tween::Rotate(Ref<SceneObject> object, float localDegrees, float duration) {
    return TweenTransform<&Transform::localRotation, &Transform::SetLocalRotation>(object, localDegrees,
                                                                                   duration);
}

Tween Tween::Scale(Ref<SceneObject> object, Vec2 localScale, float duration) {
    return TweenTransform<&Transform::localScale, &Transform::SetLocalScale>(object, localScale, duration);
}

void Tween::KillAll(Owner target) {
    TweenRunner::Get().ForEachOf(target.lifetime, &RunningTween::Kill);
}

// Shows the final values and raises Completed, whereas KillAll() leaves the values where they are.
void Tween::CompleteAll(Owner target) {
    TweenRunner::Get().ForEachOf(target.lifetime, &RunningTween::Complete);
}

// Turns the end into a distance: from 3 with an end of 5, the tween arrives at 8 instead of 5.
Tween Tween::Relative() const {
    return With([](RunningTween& tween) { tween.isRelative = true; });
}

// Each step then adds just the change since the last one, so several tweens can move one property
// together.
Tween Tween::Additive() const {
    return With([](RunningTween& tween) { tween.isAdditive = true; });
}

Tween Tween::Delay(float seconds) const {
    return With([&](RunningTween& tween) { tween.delay = seconds; });
}

// Finite counts below 1 become 1. An endless yo-yo gets 2, a round there and back, so that
// Complete() lands on the start.
Tween Tween::Loops(int count, LoopKind kind) const {
    return With([&](RunningTween& tween) {
        tween.isEndless = count == Forever;
        tween.isYoYo = kind == LoopKind::YoYo;
        tween.loops = tween.isEndless && tween.isYoYo ? 2 : std::max(count, 1);
    });
}

Tween Tween::Ease(Easing easing) const {
    return With([&](RunningTween& tween) { tween.ease = [easing](float t) { return Eased(easing, t); }; });
}

// Fits the whole curve into one loop: if it ends at 2, then t = 0.25 evaluates it at 0.5.
Tween Tween::Ease(Curve curve) const {
    if (curve.isEmpty()) return Ease(Easing::Linear);
    return With([&](RunningTween& tween) {
        tween.ease = [curve = std::move(curve)](float t) { return curve.Evaluate(t * curve.endTime()); };
    });
}

Tween Tween::Jump(float height) const {
    return With([&](RunningTween& tween) { tween.jumpHeight = height; });
}

Tween Tween::Punch(int vibrations, float elasticity) const {
    // Additive, so that a punch which lands during another leaves nothing behind.
    return Relative().Additive().With([&](RunningTween& tween) {
        // With 4 vibrations and elasticity 0.5, t = 0.125 gives 0.875 and t = 0.375 gives -0.3125.
        // The factor 1 - t brings the swing to rest at 0. A later Ease() would replace all of
        // this.
        tween.ease = [vibrations, elasticity](float t) {
            const float swing = std::sin(t * vibrations * std::numbers::pi_v<float>) * (1 - t);
            return swing < 0 ? swing * elasticity : swing;
        };
    });
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> callback) const {
    return With([&](RunningTween& tween) { tween.Updated.Subscribe(owner, std::move(callback)); });
}

// On a tween that is already done the callback is dropped, not called at once.
Tween Tween::OnComplete(Owner owner, std::function<void()> callback) const {
    return With([&](RunningTween& tween) { tween.Completed.Subscribe(owner, std::move(callback)); });
}

// The delay stands still too, as a paused tween counts no time.
void Tween::Pause() const {
    With([](RunningTween& tween) { tween.isPaused = true; });
}

void Tween::Resume() const {
    With([](RunningTween& tween) { tween.isPaused = false; });
}

// Also works on a paused or delayed tween, which jumps straight to its final value.
void Tween::Complete() const {
    With(std::mem_fn(&RunningTween::Complete));
}

void Tween::Kill() const {
    With(std::mem_fn(&RunningTween::Kill));
}

bool Tween::isDone() const {
    return !running_ || running_->isDone();
}

// Also true while the tween is still waiting out its delay.
bool Tween::isPlaying() const {
    return !isDone() && !running_->isPaused;
}
