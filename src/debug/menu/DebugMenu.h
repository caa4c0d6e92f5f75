#pragma once

#include "shell/views/View.h"

/// The developer's menu: its tabs and entries do the work.
class DebugMenu final : public View {};
