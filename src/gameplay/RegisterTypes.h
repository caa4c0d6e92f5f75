/*
 * Declares the call that enters the gameplay types into a registry.
 */
#pragma once

#include "host/core/Describe.h"

void RegisterGameplayTypes(TypeRegistry& types);
