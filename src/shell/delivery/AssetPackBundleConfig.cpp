/*
 * Describes the asset's one field to the host's type system, under the name "packs".
 */
#include "shell/delivery/AssetPackBundleConfig.h"

#include "host/core/TypeBuilder.h"

namespace Corvantine::AssetDelivery {

void AssetPackBundleConfig::Describe(TypeBuilder<AssetPackBundleConfig>& type) {
    type.Field("packs", &AssetPackBundleConfig::packs);
}

} // namespace Corvantine::AssetDelivery
