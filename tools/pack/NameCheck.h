#pragma once

#include "pack/ContentCheck.h"

/// Turns away a `TextKey` that the English table lacks, and a `UITagName` that no object carries.
void CheckNames(const Content& content, const ContentCheck& check, Mistakes& mistakes);
