#pragma once

#include <functional>
#include <string_view>

#include "host/core/AnyRef.h"
#include "host/core/DataNode.h"
#include "host/core/Describe.h"

class Asset;
class Binding;

/// Finds the assets that content names: the asset library in the game, the content check in the packer.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;

    /// The asset at the path that `name` holds, loaded now if need be. It is known here before its `Load`
    /// runs, so assets may name each other in a circle. Fails on `name` unless there is one of that type.
    virtual Asset& Require(const DataNode& name, const TypeInfo& type) = 0;

    // The rest is for the content check; the game ignores it.

    /// Content names an asset without loading it.
    virtual void MentionAsset(const DataNode& /*name*/, const TypeInfo& /*type*/) {}

    /// Content uses a name that is defined elsewhere, such as a text's key.
    virtual void Mention(std::string_view /*category*/, const DataNode& /*name*/) {}

    /// Something to run once all content is loaded; what it throws is a mistake at `where`.
    virtual void CheckLater(const DataNode& /*where*/, std::function<void()> /*check*/) {}
};

/// An asset that holds objects, so that a field can refer to one of them by naming the asset.
class ObjectSource {
public:
    /// The root object, or its first component of that type; empty when it has none.
    virtual AnyRef FindOnRoot(const TypeInfo& type) const = 0;

protected:
    ~ObjectSource() = default;
};

/// What reading a field needs from its surroundings. This form serves data assets, where every reference
/// names another asset; a template's adds the objects around the field.
class ReadContext {
public:
    explicit ReadContext(AssetResolver& assets) : assets_(assets) {}
    virtual ~ReadContext() = default;

    AssetResolver& assets() const { return assets_; }

    virtual AnyRef ResolveReference(const DataNode& name, const TypeInfo& type);
    virtual Binding ResolveOperation(const DataNode* target, const DataNode& call);

private:
    AssetResolver& assets_;
};
