/*
 * Makes one rewardlet from a template: it waits until the template is instantiated, then places
 * the clone and aims it at the target. Duration and easing are not set here, but by the manager
 * that later queues the rewardlet.
 */
#include "gameplay/effects/RewardletComponentDescription.h"

#include "gameplay/effects/Rewardlet.h"
#include "gameplay/effects/RewardletTarget.h"
#include "host/assets/AssetLibrary.h"
#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "host/scene/Transform.h"

void RewardletComponentDescription::Describe(TypeBuilder<RewardletComponentDescription>& type) {
    type.Base<ItemComponentDescription>().Field("prefabAssetReference",
                                                &RewardletComponentDescription::prefabAssetReference);
}

Ref<Rewardlet> RewardletComponentDescription::CreateRewardlet(Vec2 position,
                                                              const RewardletTarget& target) const {
    const Ref<SceneObject> clone =
        AssetLibrary::Get().Instantiate(prefabAssetReference.path()).WaitForCompletion();
    const Ref<Rewardlet> rewardlet = clone->GetComponent<Rewardlet>();
    if (!rewardlet) {
        // The caller never gets to see this clone, so it has to be removed before the throw, or it
        // would stay behind.
        clone->Destroy();
        throw InvalidOperationException("The template " + prefabAssetReference.path() + " has no Rewardlet");
    }
    clone->transform().SetPosition(position);
    rewardlet->targetPosition = target.transform().position();
    return rewardlet;
}
