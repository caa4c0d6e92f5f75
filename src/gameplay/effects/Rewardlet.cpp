/*
 * Moves small effects to their targets with tweens. `Play` waits, then calls `OnPlay`, where each
 * kind starts its own tweens; the end of the flight calls `OnMoveComplete`, which destroys the
 * object. The curved kinds share `MoveToTarget`, which adds a swing to the flight.
 */
#include "gameplay/effects/Rewardlet.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "gameplay/effects/RewardletTarget.h"
#include "host/animation/tweens/Tween.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Camera.h"
#include "host/scene/SceneObject.h"

namespace {

/// Seconds for which a block only swings, so that it is seen to leave its cell.
constexpr float BlockLiftOff = 0.1f;

} // namespace

void Rewardlet::Describe(TypeBuilder<Rewardlet>& type) {
    type.Field("duration", &Rewardlet::duration).Field("easing", &Rewardlet::easing);
}

void Rewardlet::Play(float delay) {
    StartRoutine(PlayAfter(delay));
}

Routine Rewardlet::PlayAfter(float delay) {
    co_await Seconds(delay);
    OnPlay();
}

void Rewardlet::OnMoveComplete() {
    object().Destroy();
}

void FireworkReactionRewardlet::OnPlay() {
    FaceTarget();
    Tween::Move(&object(), targetPosition, duration)
        .Ease(easing)
        .OnUpdate(this, [this] { FaceTarget(); })
        .OnComplete(this, [this] { OnMoveComplete(); });
}

void FireworkReactionRewardlet::FaceTarget() {
    const Vec2 ahead = targetPosition - transform().position();
    // The angle is measured from the x axis, so art that points right needs no offset: a target
    // straight above, with `ahead` at (0, 5), gives 90 degrees.
    transform().SetRotation(glm::degrees(std::atan2(ahead.y, ahead.x)));
}

void CurvedPathRewardlet::MoveToTarget(Vec2 target, Vec2 verticalOffset, Vec2 horizontalOffset, float delay) {
    const float half = duration / 2;
    // Each swing goes out in one half of the duration and back in the other, so it adds nothing to
    // the end position.
    for (const Vec2 swing : {verticalOffset, horizontalOffset}) {
        Tween::Move(&object(), swing, half)
            .Relative()
            .Additive()
            .Loops(2, LoopKind::YoYo)
            .Ease(Easing::InOutQuad);
    }
    // Relative and additive, so that the flight sums with the swings instead of overwriting them.
    Tween::Move(&object(), target - transform().position(), duration)
        .Relative()
        .Additive()
        .Delay(delay)
        .Ease(easing)
        .OnComplete(this, [this] { OnMoveComplete(); });
    // Shrinks in the second half of the flight: with a duration of 1 and a delay of 0.2, from 0.7
    // to 1.2 seconds, just as the flight ends.
    Tween::Scale(&object(), Vec2(0), half).Delay(half + delay).Ease(Easing::InQuad);
}

void CurvedPathRewardlet::OnMoveComplete() {
    if (targetContainer) targetContainer->ShowFX();
    // Comes last, because the base destroys the object.
    Rewardlet::OnMoveComplete();
}

Vec2 BlockClearRewardlet::GetWorldSpaceTargetPosition() const {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->ScreenToWorld(camera->WorldToScreen(targetPosition)) : targetPosition;
}

void BlockClearRewardlet::OnPlay() {
    // The swing ignores this delay. A third block given 0.1 by its manager swings at once and
    // flies off at 0.2.
    delay += BlockLiftOff;
    MoveToTarget(GetWorldSpaceTargetPosition(), Vec2(0, -range), direction * range, delay);
}

void ItemRewardlet::Describe(TypeBuilder<ItemRewardlet>& type) {
    type.Base<CurvedPathRewardlet>().Field("pathOffset", &ItemRewardlet::pathOffset);
}

void ItemRewardlet::OnPlay() {
    MoveToTarget(targetPosition, {0, pathOffset.y}, {pathOffset.x, 0}, 0);
}
