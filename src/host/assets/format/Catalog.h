#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/assets/bundles/BundleLocation.h"
#include "host/core/Bytes.h"

/// Which bundles there are, and which of them each asset needs.
struct Catalog {
    struct Bundle {
        /// The address is not stored: it depends on where the catalog was found.
        BundleLocation location;
        std::vector<std::string> labels;
    };

    struct Entry {
        std::string extension;

        /// Places in `bundles`: first the asset's own, then those of all that is loaded along with it.
        std::vector<std::size_t> bundles;
    };

    using Entries = std::map<std::string, Entry, std::less<>>;

    std::vector<Bundle> bundles;

    /// By path.
    Entries assets;

    /// Null for a key that names no asset.
    const Entries::value_type* FindAsset(std::string_view key) const;

    /// The bundles that an asset's key or a label stands for; none when it is neither.
    std::vector<BundleLocation> Locate(std::string_view key) const;

    Bytes Encode() const;

    /// Throws `AssetException`, also for a bundle whose name or hash is not a plain name.
    static Catalog Decode(BytesView bytes);
};
