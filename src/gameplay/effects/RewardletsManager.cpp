/*
 * Gives a batch of cleared blocks a common swing and staggered departures. `Clear` has to come
 * before a batch's first `Queue`, because it draws the range and side that `Queue` copies into
 * each rewardlet.
 */
#include "gameplay/effects/RewardletsManager.h"

#include "foundation/helpers/RandomUtils.h"
#include "host/core/TypeBuilder.h"

void RewardletTiming::Describe(TypeBuilder<RewardletTiming>& type) {
    type.Field("delay", &RewardletTiming::delay)
        .Field("duration", &RewardletTiming::duration)
        .Field("easingCurve", &RewardletTiming::easingCurve);
}

void BlockClearRewardletsManager::Describe(TypeBuilder<BlockClearRewardletsManager>& type) {
    type.Base<RewardletTiming>()
        .Field("queueDelay", &BlockClearRewardletsManager::queueDelay_)
        .Field("horizontalRangeMin", &BlockClearRewardletsManager::horizontalRangeMin_)
        .Field("horizontalRangeMax", &BlockClearRewardletsManager::horizontalRangeMax_);
}

void BlockClearRewardletsManager::Clear() {
    RewardletsManager::Clear();
    range_ = RandomUtils::RangeFloat(horizontalRangeMin_, horizontalRangeMax_);
    direction_ = {RandomUtils::RandomBool() ? 1 : -1, 0};
}

void BlockClearRewardletsManager::Queue(Ref<BlockClearRewardlet> rewardlet) {
    rewardlet->range = range_;
    rewardlet->direction = direction_;
    RewardletsManager::Queue(rewardlet);
}

void BlockClearRewardletsManager::PlayRewardlet(Ref<BlockClearRewardlet> rewardlet, int index) {
    // This is the rewardlet's own delay, which its `OnPlay` uses: with a `queueDelay_` of 0.05,
    // the blocks get 0, 0.05, 0.1 and so on. The manager's `delay` is the same for the whole batch
    // and passes first.
    rewardlet->delay = queueDelay_ * static_cast<float>(index);
    RewardletsManager::PlayRewardlet(rewardlet, index);
}
