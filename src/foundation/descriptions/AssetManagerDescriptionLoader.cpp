/*
 * Loads a description through the asset manager and turns its two load exceptions into an empty
 * `Ref`. An empty path is the caller's mistake and throws, as does any other exception.
 */
#include "foundation/descriptions/AssetManagerDescriptionLoader.h"

#include "foundation/assets/AssetExceptions.h"
#include "foundation/assets/IAssetManager.h"

namespace Corvantine::Descriptions {

Ref<Description> AssetManagerDescriptionLoader::Load(const std::string& path) {
    if (path.empty()) throw ArgumentException("value of 'path' cannot be empty.");
    try {
        return assetManager_->LoadAsset<Description>(path);
    } catch (const AssetManagement::AssetNotFoundException&) {
        return {};
    } catch (const AssetManagement::AssetLoadFailedException&) {
        return {};
    }
}

} // namespace Corvantine::Descriptions
