#pragma once

#include "host/core/Describe.h"

/// Adds the types of every floor above the host.
void RegisterGameTypes(TypeRegistry& types);
