#pragma once

#include "host/core/Curve.h"
#include "host/core/Math.h"
#include "host/scene/Component.h"

class RewardletTarget;

/// A small effect that flies from where something was earned to where it counts, and is gone on arrival.
/// The manager that queues it sets `duration` and `easing`.
class Rewardlet : public Component {
public:
    static void Describe(TypeBuilder<Rewardlet>& type);

    /// In the world.
    Vec2 targetPosition{0, 0};
    float duration = 0;
    Curve easing;

    /// Sets off after that many seconds.
    void Play(float delay);

protected:
    virtual void OnPlay() {}
    virtual void OnMoveComplete();

private:
    Routine PlayAfter(float delay);
};

/// A firework's spark: it flies straight, nose first. Its art points to the right.
class FireworkReactionRewardlet final : public Rewardlet {
    void OnPlay() override;
    void FaceTarget();
};

/// Swings out to one side on its way, and shrinks into its target.
class CurvedPathRewardlet : public Rewardlet {
public:
    /// Shows the arrival.
    Ref<RewardletTarget> targetContainer;

protected:
    /// The swing begins at once, and the flight after `delay`.
    void MoveToTarget(Vec2 target, Vec2 verticalOffset, Vec2 horizontalOffset, float delay);
    void OnMoveComplete() override;
};

/// A cleared block on its way to the level's target display.
class BlockClearRewardlet final : public CurvedPathRewardlet {
public:
    float delay = 0;

    /// How far it swings, in world units: down, and along `direction`.
    float range = 0;
    Vec2 direction{1, 0};

    Vec2 GetWorldSpaceTargetPosition() const;

private:
    void OnPlay() override;
};

/// A reward on its way to a counter of the home screen.
class ItemRewardlet final : public CurvedPathRewardlet {
public:
    static void Describe(TypeBuilder<ItemRewardlet>& type);

    /// The swing, in world units.
    Vec2 pathOffset{0, 0};

private:
    void OnPlay() override;
};
