#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/assets/AssetStore.h"

/// Content written inside a test, and loaded by the game's own readers without a bundle in between.
class InlineContent final : public AssetStore {
public:
    /// A data asset (`is:`), a scene (`objects:`) or a template, to be loaded when first asked for.
    void Add(const std::string& path, std::string_view yaml);

    /// An asset made in code, such as a sprite, for other content to name.
    template <class T>
    Ref<T> Add(const std::string& path, std::unique_ptr<T> asset) {
        return &static_cast<T&>(Adopt(path, std::move(asset)));
    }

    template <class T>
    Ref<T> Load(const std::string& path) {
        return &dynamic_cast<T&>(AssetStore::Load(path));
    }

    /// Drops the assets, which belong to one host, and keeps what was written.
    void Unload() { UnloadAllBut({}); }

private:
    void RequireExists(const DataNode& name) const override;
    PackedAsset Fetch(const std::string& path) override;
    const DataNode& Source(const DataNode& name) const;

    std::map<std::string, DataNode> sources_;
};
