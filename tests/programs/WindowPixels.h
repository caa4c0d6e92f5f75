#pragma once

#include <string>

#include "host/core/Math.h"

/// What the program's one window shows at that point of a screen of `screen` fitted into it, counted from
/// the screen's top left: as the X server has it, "#RRGGBB".
std::string ShownAt(Vec2i screen, Vec2 point);
