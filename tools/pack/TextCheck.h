#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/Content.h"

struct TextCheckOptions {
    /// The codes that the game can pick, each of which needs a table and a name in the languages' meta asset.
    std::vector<std::string> languages;

    /// The game's source, for the ids that code passes. Without any, no key counts as unused.
    std::vector<std::filesystem::path> code;
};

/// Holds every language table to the English one: the same keys, each with the same %tokens%, and no key
/// that neither content nor code uses. Each mistake is reported on its own line, so that one run lists all
/// the texts that a translator still has to write.
void CheckTexts(const TextCheckOptions& options, const Content& content, Mistakes& mistakes);
