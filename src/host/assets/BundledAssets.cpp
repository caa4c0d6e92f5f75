/*
 * Supplies two stores with packed assets, one from a single bundle in the content folder, the
 * other from the bundles of a catalog. For the latter, `RequestBundles` fills the map that `Fetch`
 * reads from; `Fetch` starts no request itself and throws if the bundle has not arrived.
 */
#include "host/assets/BundledAssets.h"

#include "host/assets/AssetException.h"
#include "host/assets/format/ContentFiles.h"
#include "host/platform/Files.h"
#include "host/platform/Platform.h"

void BuiltInAssets::RequireExists(const DataNode& name) const {
    if (!Contains(name.text)) name.FailExpecting("the name of a built-in asset");
}

const AssetBundle& BuiltInAssets::bundle() const {
    if (!bundle_) {
        // If this throws, `bundle_` stays null and the next use tries again.
        bundle_ = AssetBundle::FromFile(Platform::Get().files->contentFolder() / ContentFiles::BuiltIn,
                                        std::nullopt);
    }
    return *bundle_;
}

CatalogAssets::Requests CatalogAssets::RequestBundles(const std::vector<BundleLocation>& locations,
                                                      BundleProvider& provider) {
    Requests requests;
    for (const BundleLocation& location : locations) {
        // A reference into the map, so a new request takes the place of a failed one, while
        // holders of the old pointer still see its failure.
        std::shared_ptr<BundleRequest>& request = requests_[location.options.name];
        if (!request || request->failure()) {
            request = std::make_shared<BundleRequest>(location);
            try {
                provider.Provide(request);
            } catch (...) {
                // Without this, a provider that throws could leave a request in the map that is
                // never done and never replaced.
                request->Complete(nullptr, std::current_exception());
            }
        }
        requests.push_back(request);
    }
    return requests;
}

void CatalogAssets::RequireExists(const DataNode& name) const {
    if (!catalog_->assets.contains(name.text)) name.FailExpecting("the name of an asset");
}

PackedAsset CatalogAssets::Fetch(const std::string& path) {
    const std::size_t index = catalog_->assets.at(path).bundles.front();
    const auto request = requests_.find(catalog_->bundles[index].location.options.name);
    if (request == requests_.end() || !request->second->bundle()) {
        throw AssetException("The bundle that holds " + path + " is not loaded.");
    }
    return request->second->bundle()->Read(path);
}
