#pragma once

#include "host/Host.h"
#include "host/core/Describe.h"

/// Adds the developer menu's types. The game's own program leaves them out, since nothing in it opens the
/// menu; the packer, which checks the menu's templates, and the tests add them to the game's.
void RegisterDebugTypes(TypeRegistry& types);

/// The game's types and the developer menu's.
void RegisterGameAndDebugTypes(TypeRegistry& types);

/// The same host, knowing the developer menu's types as well.
HostOptions WithDebugTypes(HostOptions options);
