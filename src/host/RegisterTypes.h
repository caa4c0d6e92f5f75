/*
 * Declares the function that registers the host's own types.
 */
#pragma once

#include "host/core/Describe.h"

void RegisterHostTypes(TypeRegistry& types);
