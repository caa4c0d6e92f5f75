/*
 * Declares the one call that registers the home scene's types.
 */
#pragma once

#include "host/core/Describe.h"

void RegisterHomeTypes(TypeRegistry& types);
