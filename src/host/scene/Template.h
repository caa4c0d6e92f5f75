#pragma once

#include <memory>

#include "host/core/Asset.h"
#include "host/core/ReadContext.h"
#include "host/scene/SceneObject.h"

/// An object tree that is kept outside every scene, to be cloned. docs/content.md gives its written form.
class Template final : public Asset, public ObjectSource {
public:
    static void Describe(TypeBuilder<Template>& type);

    SceneObject& root() const { return *root_; }

    void Load(const DataNode& data, AssetResolver& assets) override;
    AnyRef FindOnRoot(const TypeInfo& type) const override;

private:
    std::unique_ptr<SceneObject> root_;
};

/// The objects of a scene, as `World::LoadScene` clones them.
class SceneAsset final : public Asset {
public:
    /// An object named after the scene, whose children are the scene's roots.
    const SceneObject& top() const { return *top_; }

    void Load(const DataNode& data, AssetResolver& assets) override;

private:
    std::unique_ptr<SceneObject> top_;
};
