/*
 * Shows an effect where rewardlets arrive, and drops arrivals that follow too closely, so that a
 * burst does not pile up effects.
 */
#include "gameplay/effects/RewardletTarget.h"

#include "host/core/FrameTime.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"

void RewardletTarget::Describe(TypeBuilder<RewardletTarget>& type) {
    type.Field("description", &RewardletTarget::description)
        .Field("fxPrefab", &RewardletTarget::fxPrefab_)
        .Field("fxTimeout", &RewardletTarget::fxTimeout_)
        .Field("onArrival", &RewardletTarget::onArrival);
}

void RewardletTarget::ShowFX() {
    const double now = FrameTime::Get().time();
    if (now < nextAvailableStartTime_) return;

    // With a timeout of 0.5, an effect at 10.0 blocks arrivals until 10.5.
    nextAvailableStartTime_ = now + fxTimeout_;
    if (fxPrefab_) fxPrefab_->Clone()->transform().SetPosition(transform().position());
    onArrival.Raise();
}
