#pragma once

#include "host/Host.h"

/// What a host must know to run this game. The caller adds the seed.
HostOptions GameHostOptions();

/// Loads the first scene into the running host. Throws when the content is missing or damaged.
void StartGame();
