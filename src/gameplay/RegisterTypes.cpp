#include "gameplay/RegisterTypes.h"

#include "host/core/TypeBuilder.h"

void RegisterGameplayTypes(TypeRegistry& types) {
    types.Add<>();
}
