#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/assets/format/PackedAsset.h"
#include "pack/Mistakes.h"
#include "pack/Yaml.h"

class RenderCache;

/// What messages call the content folder.
inline constexpr std::string_view ContentPrefix = "content/";
inline constexpr std::string_view BundlePlanFile = "bundles.yaml";

struct ContentAsset {
    /// That of its key; see AssetKey.h.
    std::string_view extension;
    PackedAsset packed;

    /// Why the file gave no asset, which has been reported already; otherwise null.
    std::exception_ptr failure;
};

/// Every asset of a content folder, ready to be loaded or packed.
struct Content {
    /// By path.
    std::map<std::string, ContentAsset> assets;

    /// Fails on `name`, with a suggestion, unless it holds the path of an asset.
    const ContentAsset& Require(const DataNode& name) const;
};

/// Reads, rasterises and synthesises every file. It needs the type registry.
Content ReadContent(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& additions,
                    RenderCache& cache, Mistakes& mistakes);

/// The data asset (`is:`), scene (`objects:`) or template that a parsed file holds, with its nested templates
/// filled in.
ContentAsset AssetFromData(DataNode data, const TemplateLookup& lookup);
