/*
 * Turns a name in content into a reference, by a route that the wanted type decides: an asset type
 * gives the named asset itself, any other is looked up on the root of the named object source.
 */
#include "host/core/ReadContext.h"

#include <fmt/format.h>

#include "host/core/Asset.h"
#include "host/core/BoundEvent.h"
#include "host/core/TypeRegistry.h"

AnyRef ReadContext::ResolveReference(const DataNode& name, const TypeInfo& type) {
    const TypeRegistry& types = TypeRegistry::Get();
    if (type.IsA(types.Require<Asset>())) {
        Asset& asset = assets_.Require(name, type);
        return {InstanceOf(asset).As(type), asset.lifetime()};
    }
    // `Require` returns an `Asset`, so the cast goes across to its `ObjectSource` side.
    const auto& source =
        dynamic_cast<const ObjectSource&>(assets_.Require(name, types.Require<ObjectSource>()));
    const AnyRef found = source.FindOnRoot(type);
    if (!found.target) name.Fail(fmt::format("the root of {} has no {}", name.text, type.name()));
    return found;
}

Binding ReadContext::ResolveOperation(const DataNode*, const DataNode& call) {
    call.Fail("only a template or a scene can bind an operation");
}
