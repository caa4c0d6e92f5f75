#pragma once

#include <map>
#include <memory>

#include "host/assets/AssetStore.h"
#include "host/assets/bundles/BundleProvider.h"
#include "host/assets/format/Catalog.h"

/// The assets that need no catalog and no provider. They refer only to each other.
class BuiltInAssets final : public AssetStore {
public:
    /// Throws when their bundle cannot be opened.
    bool Contains(const std::string& path) const { return bundle().Contains(path); }

private:
    void RequireExists(const DataNode& name) const override;
    PackedAsset Fetch(const std::string& path) override { return bundle().Read(path); }

    const AssetBundle& bundle() const;

    /// Opened on first use.
    mutable AssetBundle::Pointer bundle_;
};

/// The assets of one catalog. A newer catalog gets a store of its own, so that versions never mix.
class CatalogAssets final : public AssetStore {
public:
    using Requests = std::vector<std::shared_ptr<BundleRequest>>;

    explicit CatalogAssets(std::shared_ptr<const Catalog> catalog) : catalog_(std::move(catalog)) {}

    const Catalog& catalog() const { return *catalog_; }

    /// The requests for those bundles, which must have succeeded before an asset in them is loaded.
    Requests RequestBundles(const std::vector<BundleLocation>& locations, BundleProvider& provider);

private:
    void RequireExists(const DataNode& name) const override;
    PackedAsset Fetch(const std::string& path) override;

    std::shared_ptr<const Catalog> catalog_;

    /// By bundle name.
    std::map<std::string, std::shared_ptr<BundleRequest>> requests_;
};
