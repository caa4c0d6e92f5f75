/*
 * Adapts the asset manager to `IDescriptionLoader`; callers come in through the base's
 * `LoadDescription`, which calls the private `Load` and casts its result.
 */
#pragma once

#include "foundation/descriptions/IDescriptionLoader.h"

namespace Corvantine::Descriptions {

class AssetManagerDescriptionLoader final : public Tracked, public IDescriptionLoader {
public:
    explicit AssetManagerDescriptionLoader(Ref<IAssetManager> assetManager) : assetManager_(assetManager) {}

private:
    Ref<Description> Load(const std::string& path) override;

    Ref<IAssetManager> assetManager_;
};

} // namespace Corvantine::Descriptions
