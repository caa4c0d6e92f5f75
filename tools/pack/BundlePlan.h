#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/assets/bundles/BundleLocation.h"
#include "pack/Content.h"

/// What bundles.yaml says, applied to the content.
struct BundlePlan {
    /// The paths of the assets to build in, without their dependencies.
    std::vector<std::string> builtIn;

    /// Only the names and the download settings are filled in.
    std::vector<BundleOptions> bundles;

    /// For each asset's path, its place in `bundles`.
    std::map<std::string, std::size_t> bundleOf;
};

BundlePlan ReadBundlePlan(const std::filesystem::path& folder, const Content& content, Mistakes& mistakes);
