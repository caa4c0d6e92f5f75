#include "gameplay/RegisterTypes.h"

#include "host/core/TypeBuilder.h"

void RegisterGameplayTypes(TypeRegistry& types) {
    // The rules: the game manager, block kinds and targets
    types.Add<>();

    // The board and the pieces
    types.Add<>();

    // Boosters, continues, hints and the reward effects
    types.Add<>();

    // Screens, overlays and the scene's flow
    types.Add<>();
}
