/*
 * Writes the packed result: an archive for each bundle, one for the built-in assets, and a catalog
 * with its hash. WriteOutput first notes which bundles each asset needs, then writes the bundles
 * in parallel and stores their hash, checksum and size in the catalog, which can be encoded only
 * after that. Files that were not written in this run are deleted last.
 */
#include "pack/Output.h"

#include "host/assets/AssetKey.h"
#include "host/assets/format/Catalog.h"
#include "host/assets/format/Checksums.h"
#include "host/assets/format/ContentFiles.h"
#include "pack/Archive.h"
#include "pack/Disk.h"
#include "pack/Parallel.h"

namespace {

using Paths = std::set<std::string>;

Paths PathsNeededBy(const std::vector<std::string>& roots, const ContentCheck& check) {
    AssetStore::AssetSet assets;
    // `at` throws for a path that is not among the sound assets, so this is meant for content
    // without mistakes.
    for (const std::string& path : roots) assets.insert(check.soundAssets().at(path));
    Paths paths;
    for (const Asset* const asset : check.WithDependencies(assets)) paths.insert(asset->path());
    return paths;
}

Bytes ArchiveOf(const Paths& paths, const Content& content) {
    std::vector<ArchiveEntry> entries;
    for (const std::string& path : paths) {
        const auto& [extension, packed, failure] = content.assets.at(path);
        // Pictures and samples would shrink little, and cost the game time to inflate.
        const bool isMedia = extension == AssetKey::SpriteExtension || extension == AssetKey::SoundExtension;
        entries.push_back({path, packed.Encode(), !isMedia});
    }
    return WriteArchive(entries);
}

Catalog::Entry EntryFor(const std::string& path, const Content& content, const BundlePlan& plan,
                        const ContentCheck& check) {
    std::set<std::size_t> others;
    for (const std::string& needed : PathsNeededBy({path}, check)) others.insert(plan.bundleOf.at(needed));
    Catalog::Entry entry{std::string(content.assets.at(path).extension), {plan.bundleOf.at(path)}};
    // The asset's own bundle comes first and is not repeated; the others follow in ascending
    // order. An asset in bundle 2 that needs assets in 0, 2 and 5 gets 2, 0, 5.
    others.erase(entry.bundles.front());
    entry.bundles.insert(entry.bundles.end(), others.begin(), others.end());
    return entry;
}

Catalog::Bundle WriteBundle(const std::filesystem::path& folder, BundleOptions options,
                            const Bytes& archive) {
    WriteIfChanged(folder / ContentFiles::Bundle(options.name), archive);
    // Computed from the same bytes that were written, on a copy of the options, so the plan stays
    // unchanged.
    options.hash = HashOf(archive);
    options.checksum = ChecksumOf(archive);
    options.size = std::ssize(archive);
    return {{.options = std::move(options)}, {std::string(AssetKey::DefaultLabel)}};
}

} // namespace

void WriteOutput(const std::filesystem::path& folder, const Content& content, const BundlePlan& plan,
                 const ContentCheck& check) {
    Catalog catalog;
    std::vector<Paths> members(plan.bundles.size());
    for (const auto& [path, bundle] : plan.bundleOf) {
        members[bundle].insert(path);
        catalog.assets[path] = EntryFor(path, content, plan, check);
    }
    // Sized before the parallel loop, so that each worker fills its own slot and the vector never
    // grows under the others.
    catalog.bundles.resize(members.size());
    ForEachInParallel(members.size(), [&](std::size_t i) {
        catalog.bundles[i] = WriteBundle(folder, plan.bundles[i], ArchiveOf(members[i], content));
    });

    std::set<std::string> written;
    for (const BundleOptions& bundle : plan.bundles) written.insert(ContentFiles::Bundle(bundle.name));
    const auto write = [&](std::string_view name, BytesView bytes) {
        WriteIfChanged(folder / name, bytes);
        written.emplace(name);
    };
    // Built-in assets are archived together with all that they depend on.
    write(ContentFiles::BuiltIn, ArchiveOf(PathsNeededBy(plan.builtIn, check), content));
    const Bytes bytes = catalog.Encode();
    write(ContentFiles::Catalog, bytes);
    write(ContentFiles::CatalogHash, HashOf(bytes));
    RemoveAllBut(folder, written);
}
