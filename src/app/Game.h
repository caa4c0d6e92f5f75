#pragma once

#include "host/Host.h"

/// What a host must know to run this game. The caller adds the seed.
HostOptions GameHostOptions();
