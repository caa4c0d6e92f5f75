#include "foundation/RegisterTypes.h"

#include "foundation/saves/INode.h"
#include "host/core/TypeBuilder.h"

void RegisterFoundationTypes(TypeRegistry& types) {
    // Saves
    types.Add<Corvantine::Serialization::INode>();
}
