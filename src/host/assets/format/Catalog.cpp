/*
 * Finds the bundles that a key needs, and writes and reads the table that says so. `Encode` puts
 * down a signature, the bundles and then the assets; `Decode` takes them in the same order, so a
 * change to one needs the same change in the other. Bundles come first because each asset entry
 * holds places in their list, which are checked against its length on reading. `Locate` tries
 * labels only when `FindAsset` finds nothing.
 */
#include "host/assets/format/Catalog.h"

#include <algorithm>

#include "host/assets/AssetKey.h"
#include "host/assets/format/Binary.h"
#include "host/assets/format/ContentFiles.h"

namespace {

/// Changes with the form of catalogs or of bundle entries.
constexpr std::string_view Signature = "catalog 1";

void WriteBundle(BinaryWriter& writer, const Catalog::Bundle& bundle) {
    const BundleOptions& options = bundle.location.options;
    writer.WriteText(options.name);
    writer.WriteText(options.hash);
    writer.WriteNumber(options.checksum);
    writer.WriteNumber(options.size);
    writer.WriteNumber(options.timeoutSeconds);
    writer.WriteNumber(options.redirectLimit);
    writer.WriteNumber(options.retryCount);
    writer.WriteNumber(bundle.labels.size());
    for (const std::string& label : bundle.labels) writer.WriteText(label);
}

Catalog::Bundle ReadBundle(BinaryReader& reader) {
    Catalog::Bundle bundle;
    BundleOptions& options = bundle.location.options;
    options.name = reader.ReadText();
    options.hash = reader.ReadText();
    if (!ContentFiles::IsPlainName(options.name) || !ContentFiles::IsPlainName(options.hash)) reader.Fail();
    // The type given to each read is also its upper limit: a redirect limit of 256 does not fit
    // eight bits and throws instead of wrapping to 0.
    options.checksum = reader.ReadNumber<std::uint32_t>();
    options.size = reader.ReadNumber<std::uint32_t>();
    options.timeoutSeconds = reader.ReadNumber<std::uint16_t>();
    options.redirectLimit = reader.ReadNumber<std::uint8_t>();
    options.retryCount = reader.ReadNumber<std::uint8_t>();
    for (std::size_t left = reader.ReadCount(); left > 0; --left)
        bundle.labels.emplace_back(reader.ReadText());
    return bundle;
}

Catalog::Entry ReadEntry(BinaryReader& reader, std::size_t bundleCount) {
    Catalog::Entry entry{.extension = std::string(reader.ReadText())};
    for (std::size_t left = reader.ReadCount(); left > 0; --left) {
        entry.bundles.push_back(reader.ReadIndex(bundleCount));
    }
    // An asset lies in a bundle of its own, so an entry without any cannot be loaded.
    if (entry.bundles.empty()) reader.Fail();
    return entry;
}

} // namespace

// A bare path is looked up whole, and its extension is not asked for. After the prefix,
// "Art/Star.png" is looked up as "Art/Star" and counts only if the entry's extension is ".png",
// dot included. The result points into `assets`, so it lasts no longer than its entry there.
const Catalog::Entries::value_type* Catalog::FindAsset(std::string_view key) const {
    const bool isBarePath = !key.starts_with(AssetKey::Prefix);
    if (!isBarePath) key.remove_prefix(AssetKey::Prefix.size());
    const auto found = assets.find(isBarePath ? key : key.substr(0, key.rfind('.')));
    if (found == assets.end()) return nullptr;
    return isBarePath || key.substr(found->first.size()) == found->second.extension ? &*found : nullptr;
}

std::vector<BundleLocation> Catalog::Locate(std::string_view key) const {
    std::vector<BundleLocation> locations;
    if (const auto* const asset = FindAsset(key)) {
        // Nothing checks the place here; `Decode` has refused those past the end, and a catalog
        // filled by other means must keep to the same rule.
        for (const std::size_t index : asset->second.bundles) locations.push_back(bundles[index].location);
        return locations;
    }
    for (const Bundle& bundle : bundles) {
        if (std::ranges::find(bundle.labels, key) != bundle.labels.end())
            locations.push_back(bundle.location);
    }
    return locations;
}

Bytes Catalog::Encode() const {
    BinaryWriter writer;
    writer.WriteText(Signature);
    writer.WriteNumber(bundles.size());
    for (const Bundle& bundle : bundles) WriteBundle(writer, bundle);
    writer.WriteNumber(assets.size());
    for (const auto& [path, entry] : assets) {
        writer.WriteText(path);
        writer.WriteText(entry.extension);
        writer.WriteNumber(entry.bundles.size());
        for (const std::size_t index : entry.bundles) writer.WriteNumber(index);
    }
    return writer.Take();
}

Catalog Catalog::Decode(BytesView bytes) {
    BinaryReader reader(bytes);
    if (reader.ReadText() != Signature) reader.Fail();
    Catalog catalog;
    for (std::size_t left = reader.ReadCount(); left > 0; --left)
        catalog.bundles.push_back(ReadBundle(reader));
    for (std::size_t left = reader.ReadCount(); left > 0; --left) {
        // Read in a statement of its own, because the path precedes the entry in the bytes and the
        // order in which arguments are evaluated is not fixed.
        const BytesView path = reader.ReadText();
        // `Encode` walks the map in order, so each path belongs at the end and the hint saves a
        // search. Paths in another order still land in their places, and a repeated one keeps its
        // first entry.
        catalog.assets.emplace_hint(catalog.assets.end(), path, ReadEntry(reader, catalog.bundles.size()));
    }
    return catalog;
}
