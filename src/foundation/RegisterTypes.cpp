#include "foundation/RegisterTypes.h"

#include "foundation/routines/RuntimeCoroutineManager.h"
#include "foundation/saves/INode.h"
#include "host/core/TypeBuilder.h"

void RegisterFoundationTypes(TypeRegistry& types) {
    // Routines
    types.Add<Corvantine::RuntimeCoroutineManager>();

    // Saves
    types.Add<Corvantine::Serialization::INode>();
}
