#pragma once

#include <string>

#include "host/core/Bytes.h"
#include "host/core/Describe.h"
#include "host/core/Ref.h"

class AssetResolver;

/// A piece of content with a name: a sprite, a sound, a template, a scene or a data asset. The asset
/// library owns those it loads; everyone else keeps a `Ref`. A `Ref` to an asset as a described field is
/// written as the asset's name, and is loaded along with whatever holds the field.
class Asset : public Tracked {
public:
    using DescribedRoot = Asset;
    static void Describe(TypeBuilder<Asset>&) {}

    /// The path in the content folder, without an extension: "Art/Icons/Star".
    const std::string& path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

    /// The last part of the path: "Star".
    std::string name() const { return path_.substr(path_.rfind('/') + 1); }

    /// Takes the asset's data; by default, its described fields. Throws `ContentException`.
    virtual void Load(const DataNode& data, AssetResolver& assets);

    /// Takes the binary part of an asset that has one (pixels, samples), after `Load`.
    virtual void LoadPayload(Bytes) {}

    /// Runs last. Where assets refer to each other in a circle, the others may still be loading.
    virtual void OnLoaded() {}

    /// Throws when the values make no sense together. Only the packer asks, once everything is loaded.
    virtual void Check() const {}

private:
    std::string path_;
};
