#pragma once

#include "foundation/descriptions/Description.h"
#include "host/core/BoundEvent.h"
#include "host/scene/Component.h"

/// The spot on a counter at which rewardlets arrive. Its canvas has to be shown through the main camera, so
/// that its position is one in the world.
class RewardletTarget final : public Component {
public:
    static void Describe(TypeBuilder<RewardletTarget>& type);

    /// The kind of block, or the item, that is counted here.
    Ref<const Description> description;

    /// Raised with each arrival effect, for the counter to bounce to.
    BoundEvent<> onArrival;

    /// Shows the arrival effect, unless the last one began less than `fxTimeout` ago.
    void ShowFX();

private:
    Ref<SceneObject> fxPrefab_;
    float fxTimeout_ = 0;
    double nextAvailableStartTime_ = 0;
};
