#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pack/ContentCheck.h"

struct PackOptions {
    std::filesystem::path source;

    /// More folders, whose assets count as the source's own: how tests add theirs to the game's.
    std::vector<std::filesystem::path> additions;

    /// Belongs to the packer, which deletes other files in it.
    std::filesystem::path output;

    /// Where rendered pictures and sounds are kept between runs.
    std::filesystem::path cache;

    /// The game's own steps. Generators add assets to those that were read, which are then loaded, checked
    /// and packed like any other; rules look at everything once it is loaded.
    std::vector<std::function<void(Content&, Mistakes&)>> generators;
    std::vector<std::function<void(const Content&, const ContentCheck&, Mistakes&)>> rules;
};

/// Checks and packs a content folder, with the types of the running host. Gives the mistakes; when there are
/// any, the output stays as it was.
std::vector<std::string> Pack(const PackOptions& options);
