#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/assets/format/PackedAsset.h"
#include "host/core/Asset.h"
#include "host/core/ReadContext.h"

/// Makes assets from their packed form, owns them, and knows which needs which. The game, the packer's check
/// and tests differ only in where the packed form comes from.
class AssetStore : public AssetResolver {
public:
    using AssetSet = std::unordered_set<const Asset*>;

    /// The asset at that path, loaded now if need be, with all that it refers to. A load that throws leaves
    /// nothing behind.
    Asset& Load(const std::string& path);

    Asset& Require(const DataNode& name, const TypeInfo& type) override;

    /// Those of `roots` that are here, and everything that was loaded along with them.
    AssetSet WithDependencies(const AssetSet& roots) const;

    /// Keeps only `roots` and their dependencies.
    void UnloadAllBut(const AssetSet& roots);

    std::size_t loadedCount() const { return loaded_.size(); }

protected:
    /// Fails on `name` when it is not the path of an asset.
    virtual void RequireExists(const DataNode& name) const = 0;

    /// Throws when there is no such asset.
    virtual PackedAsset Fetch(const std::string& path) = 0;

    /// Takes a new asset through `Load`, `LoadPayload` and `OnLoaded`.
    virtual void Fill(Asset& asset, PackedAsset packed);

    Asset& Adopt(const std::string& path, std::unique_ptr<Asset> asset);

    /// The asset whose data is being read, or null.
    Asset* current() const { return current_; }

private:
    void UnloadFrom(std::size_t index);

    /// In the order their loads began.
    std::vector<std::unique_ptr<Asset>> loaded_;
    std::unordered_map<std::string, Asset*> byPath_;

    /// Has an entry for each loaded asset.
    std::unordered_map<const Asset*, std::vector<Ref<Asset>>> dependencies_;
    Asset* current_ = nullptr;
};
