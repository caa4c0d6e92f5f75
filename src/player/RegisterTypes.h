/*
 * Declares the call that adds the player's types to a registry.
 */
#pragma once

#include "host/core/Describe.h"

void RegisterPlayerTypes(TypeRegistry& types);
