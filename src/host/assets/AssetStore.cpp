/*
 * Loads assets by path, each once, and records which refer to which. An asset being filled asks
 * Require for those it names, and these load in turn; current_ marks the one being filled, so that
 * each reference is noted under it in dependencies_. Unloading follows these records from the
 * roots. Adopt and UnloadFrom keep loaded_, byPath_ and dependencies_ in step.
 */
#include "host/assets/AssetStore.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/core/TypeRegistry.h"

Asset& AssetStore::Load(const std::string& path) {
    if (const auto found = byPath_.find(path); found != byPath_.end()) return *found->second;

    PackedAsset packed = Fetch(path);
    const TypeRegistry& types = TypeRegistry::Get();
    const TypeInfo& type = types.ReadType(packed.type, types.Require<Asset>(), packed.data);

    const std::size_t index = loaded_.size();
    // Registered before it is filled, so that assets that refer to each other find this one, still
    // incomplete, instead of loading without end.
    Asset& asset = Adopt(path, CreateAs<Asset>(type));
    Asset* const outer = std::exchange(current_, &asset);
    try {
        Fill(asset, std::move(packed));
    } catch (...) {
        current_ = outer;
        // What was loaded on its behalf goes too, since that may refer back to it.
        UnloadFrom(index);
        throw;
    }
    current_ = outer;
    return asset;
}

Asset& AssetStore::Require(const DataNode& name, const TypeInfo& type) {
    if (!byPath_.contains(name.AsText())) RequireExists(name);
    Asset& asset = Load(name.text);
    if (const TypeInfo& found = *InstanceOf(asset).type; !found.IsA(type)) {
        const bool wantsObjects = type.cppType() == typeid(ObjectSource);
        name.Fail(fmt::format("expected the name of a {}, but {} is a {}",
                              wantsObjects ? "Template" : type.name(), name.text, found.name()));
    }
    if (current_) dependencies_[current_].emplace_back(&asset);
    return asset;
}

AssetStore::AssetSet AssetStore::WithDependencies(const AssetSet& roots) const {
    AssetSet reached;
    std::vector<const Asset*> open(roots.begin(), roots.end());
    while (!open.empty()) {
        const auto found = dependencies_.find(open.back());
        open.pop_back();
        // The insert fails for an asset already reached, which ends cycles. Null and the assets of
        // other stores have no entry here and are passed over.
        if (found == dependencies_.end() || !reached.insert(found->first).second) continue;
        for (const Ref<Asset>& dependency : found->second) open.push_back(dependency.get());
    }
    return reached;
}

void AssetStore::UnloadAllBut(const AssetSet& roots) {
    const AssetSet needed = WithDependencies(roots);
    // `needed` holds only assets of this store, so its size is where the partition splits. Of A,
    // B, C and D with A and C needed, the order becomes A, C, B, D, and UnloadFrom(2) destroys D,
    // then B.
    std::stable_partition(loaded_.begin(), loaded_.end(),
                          [&](const auto& asset) { return needed.contains(asset.get()); });
    UnloadFrom(needed.size());
}

void AssetStore::Fill(Asset& asset, PackedAsset packed) {
    asset.Load(packed.data, *this);
    if (!packed.payload.empty()) asset.LoadPayload(std::move(packed.payload));
    asset.OnLoaded();
}

Asset& AssetStore::Adopt(const std::string& path, std::unique_ptr<Asset> asset) {
    asset->SetPath(path);
    byPath_[path] = asset.get();
    dependencies_.try_emplace(asset.get());
    return *loaded_.emplace_back(std::move(asset));
}

void AssetStore::UnloadFrom(std::size_t index) {
    while (loaded_.size() > index) {
        const std::unique_ptr<Asset> asset = std::move(loaded_.back());
        loaded_.pop_back();
        byPath_.erase(asset->path());
        dependencies_.erase(asset.get());
    }
}
