#include "shell/RegisterTypes.h"

#include "host/core/TypeBuilder.h"
#include "shell/settings/RandomNamesDescription.h"

void RegisterShellTypes(TypeRegistry& types) {
    // Settings
    types.Add<RandomNamesDescription>();
}
