#pragma once

#include "pack/Content.h"

/// Where the game's index of its balance data is written.
inline constexpr std::string_view DescriptionLinkerPath = "BalanceData/DescriptionLinker";

/// Adds the index of every description by its id, so that the game finds one without loading the rest.
/// Turns away a description without an id, and two with the same one.
void WriteDescriptionLinker(Content& content, Mistakes& mistakes);
