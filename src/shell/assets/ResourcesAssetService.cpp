/*
 * Loads built-in assets and scenes straight from the asset library, using the given name
 * unchanged. A missing asset is answered in two ways: `LoadAsset` returns an empty reference,
 * while `LoadScene` and `Instantiate` throw. The asynchronous calls leave the outcome to the
 * request they return.
 */
#include "shell/assets/ResourcesAssetService.h"

#include "foundation/assets/AssetExceptions.h"
#include "host/assets/AssetLibrary.h"
#include "host/scene/Template.h"
#include "shell/assets/AssetRequest.h"

namespace Corvantine::AssetManagement {
namespace {

AssetLibrary& library() {
    return AssetLibrary::Get();
}

Keep KeepOf(bool worldPositionStays) {
    return worldPositionStays ? Keep::WorldPlacement : Keep::LocalPlacement;
}

} // namespace

Ref<Asset> ResourcesAssetService::LoadAsset(const std::string& name, const std::type_info& type) {
    // Loaded as any asset and checked here, since the library checks only a type known when compiling.
    const auto load = library().LoadBuiltIn<Asset>(name);
    const Ref<Asset> asset = load.WaitForCompletion();
    // An asset of the wrong type counts as missing. Its handle is released before the map is
    // touched, so a failed call leaves an earlier kept load of that name alone.
    if (!asset || !IsRegisteredAs(*asset, type)) {
        load.Release();
        return {};
    }
    // The name alone is the key, so loads of one name under different types share an entry. The
    // old handle goes only after the new load has succeeded, which keeps the asset held in
    // between.
    AssetHandle<>& kept = keptLoads_[name];
    if (kept.isValid()) kept.Release();
    kept = load;
    return asset;
}

std::shared_ptr<IAssetRequest> ResourcesAssetService::LoadAssetAsync(const std::string& name,
                                                                     const std::type_info& type) {
    // The address of `type` may outlive this call, because type information lasts until the
    // program ends.
    return AssetRequest::Create(library().LoadBuiltIn<Asset>(name), &type);
}

void ResourcesAssetService::LoadScene(const std::string& name) {
    const auto load = library().LoadBuiltInScene(name, SceneLoadMode::Single);
    if (load.WaitForCompletion()) return;
    load.Release();
    throw AssetNotFoundException(name, load.failure());
}

std::shared_ptr<IAssetRequest> ResourcesAssetService::LoadSceneAsync(const std::string& name,
                                                                     SceneLoadMode mode) {
    return AssetRequest::Create(library().LoadBuiltInScene(name, mode));
}

Ref<SceneObject> ResourcesAssetService::Instantiate(const std::string& name, Ref<SceneObject> parent,
                                                    bool worldPositionStays) {
    const auto load = library().LoadBuiltIn<Template>(name);
    const Ref<Template> loaded = load.WaitForCompletion();
    // A failed load gives an empty clone instead of leaving early, so both outcomes pass through
    // the one release below.
    const Ref<SceneObject> clone =
        loaded ? loaded->root().Clone(parent, KeepOf(worldPositionStays)) : nullptr;
    // From here on the clone is what keeps the template.
    load.Release();
    if (!clone) throw AssetNotFoundException(name, load.failure());
    return clone;
}

std::shared_ptr<IAssetRequest> ResourcesAssetService::InstantiateAsync(const std::string& name,
                                                                       Ref<SceneObject> parent,
                                                                       bool worldPositionStays) {
    const std::shared_ptr<AssetRequest> request =
        AssetRequest::Create(library().LoadBuiltIn<Template>(name), &typeid(Template));
    // Subscribed before anyone else can be, so the clone is there for every other subscriber.
    request->Completed.Subscribe(*request, [parent, hasParent = bool(parent),
                                            keep = KeepOf(worldPositionStays)](IAssetRequest& loaded) {
        const Ref<Template> found = loaded.asset().As<Template>();
        // `hasParent` was noted at the call, to tell a parent that has gone from one that was
        // never given, as both are empty by now. Without a parent at the call, the clone is made
        // with none; with one that has since gone, nothing is cloned. A failed load leaves `found`
        // empty and is skipped too.
        if (found && (parent || !hasParent)) found->root().Clone(parent, keep);
    });
    return request;
}

} // namespace Corvantine::AssetManagement
