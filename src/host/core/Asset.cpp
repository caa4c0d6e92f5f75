/*
 * Fills an asset's described fields from its data, through the type that `InstanceOf` gives.
 */
#include "host/core/Asset.h"

#include "host/core/ReadContext.h"
#include "host/core/TypeRegistry.h"

void Asset::Load(const DataNode& data, AssetResolver& assets) {
    ReadContext context(assets);
    const Instance self = InstanceOf(*this);
    self.type->Read(self.object, data, context);
}
