#include "foundation/RegisterTypes.h"

#include "foundation/animation/AnimationEventReceiver.h"
#include "foundation/animation/AnimatorParameter.h"
#include "foundation/routines/RuntimeCoroutineManager.h"
#include "foundation/saves/INode.h"
#include "host/core/TypeBuilder.h"

void RegisterFoundationTypes(TypeRegistry& types) {
    // Animation
    types.Add<AnimatorParameter, AnimationEventAsset, AnimationEventReceiver>();

    // Routines
    types.Add<Corvantine::RuntimeCoroutineManager>();

    // Saves
    types.Add<Corvantine::Serialization::INode>();
}
