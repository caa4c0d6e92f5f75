/*
 * Declares the function that adds the shell's types to a given registry.
 */
#pragma once

#include "host/core/Describe.h"

void RegisterShellTypes(TypeRegistry& types);
