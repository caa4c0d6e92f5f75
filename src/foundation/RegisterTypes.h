/*
 * Declares the one call that registers the foundation's types.
 */
#pragma once

#include "host/core/Describe.h"

void RegisterFoundationTypes(TypeRegistry& types);
