#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/core/Asset.h"
#include "host/core/ReadContext.h"

/// Content written inside a test, and loaded by the game's own readers without a bundle in between.
class InlineContent final : public AssetResolver {
public:
    /// A data asset (`is:`), a scene (`objects:`) or a template, to be loaded when first asked for.
    void Add(const std::string& path, std::string_view yaml);

    /// An asset made in code, such as a sprite, for other content to name.
    template <class T>
    Ref<T> Add(const std::string& path, std::unique_ptr<T> asset) {
        const Ref<T> added = asset.get();
        asset->SetPath(path);
        assets_[path] = std::move(asset);
        return added;
    }

    template <class T>
    Ref<T> Load(const std::string& path) {
        return &dynamic_cast<T&>(Load({.kind = DataNode::Kind::Scalar, .text = path}));
    }

    /// Drops the assets, which belong to one host, and keeps what was written.
    void Unload() { assets_.clear(); }

    Asset& Require(const DataNode& name, const TypeInfo& type) override;

private:
    Asset& Load(const DataNode& name);
    DataNode Source(const DataNode& name) const;

    std::map<std::string, DataNode> sources_;
    std::map<std::string, std::unique_ptr<Asset>> assets_;
};
