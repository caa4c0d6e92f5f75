/*
 * Reads an asset's path and mentions its node to the context's assets; null gives an empty path
 * and no mention.
 */
#include "host/core/AssetReference.h"

#include "host/core/ReadContext.h"
#include "host/core/TypeRegistry.h"

std::string ReadAssetPath(const DataNode& data, const std::type_info& type, ReadContext& context) {
    if (data.isNull()) return {};
    const std::string& path = data.AsText();
    context.assets().MentionAsset(data, TypeRegistry::Get().Require(type));
    return path;
}
