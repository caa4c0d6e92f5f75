#pragma once

#include <vector>

#include "gameplay/effects/Rewardlet.h"

/// The timing that a manager gives its rewardlets, in seconds.
class RewardletTiming : public Component {
public:
    static void Describe(TypeBuilder<RewardletTiming>& type);

    float delay = 0;
    float duration = 0;
    Curve easingCurve = Curve::Linear(0, 0, 1, 1);

    float totalDuration() const { return delay + duration; }

protected:
    RewardletTiming() = default;
};

/// Collects a batch of rewardlets, and plays them together.
template <class T>
class RewardletsManager : public RewardletTiming {
public:
    const std::vector<Ref<T>>& rewardlets() const { return rewardlets_; }

    /// Begins a new batch. What is in flight flies on.
    virtual void Clear() { rewardlets_.clear(); }

    virtual void Queue(Ref<T> rewardlet) {
        rewardlet->duration = duration;
        rewardlet->easing = easingCurve;
        rewardlets_.push_back(rewardlet);
    }

    void Play() {
        for (int index = 0; const Ref<T>& rewardlet : rewardlets_) PlayRewardlet(rewardlet, index++);
    }

protected:
    virtual void PlayRewardlet(Ref<T> rewardlet, int /*index*/) { rewardlet->Play(delay); }

private:
    std::vector<Ref<T>> rewardlets_;
};

/// Its `totalDuration` also paces the waves of a chain reaction.
class FireworkReactionRewardletsManager final : public RewardletsManager<FireworkReactionRewardlet> {};

/// The blocks of one batch all swing the same way, and then fly off one after another.
class BlockClearRewardletsManager final : public RewardletsManager<BlockClearRewardlet> {
public:
    static void Describe(TypeBuilder<BlockClearRewardletsManager>& type);

    void Clear() override;
    void Queue(Ref<BlockClearRewardlet> rewardlet) override;

private:
    void PlayRewardlet(Ref<BlockClearRewardlet> rewardlet, int index) override;

    float queueDelay_ = 0;
    float horizontalRangeMin_ = 0;
    float horizontalRangeMax_ = 0;

    // Drawn for each batch.
    float range_ = 0;
    Vec2 direction_{1, 0};
};
