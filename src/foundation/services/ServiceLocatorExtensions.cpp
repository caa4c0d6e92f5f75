/*
 * Clones scene objects with the clone inactive, hands the locator to the consumers in it, and only
 * then lets it become active. The overload for an asset reference first waits for the template,
 * then takes that same path with the template's root. Its load handle ends up attached to the
 * clone, or is released here when no clone comes of it.
 */
#include "foundation/services/ServiceLocatorExtensions.h"

#include "foundation/assets/AssetExceptions.h"
#include "foundation/assets/AsyncOperationActionBehaviour.h"
#include "host/assets/AssetLibrary.h"
#include "host/scene/Template.h"

using Corvantine::IServiceConsumer;
using Corvantine::IServiceLocator;

namespace ServiceLocatorExtensions {

void ProvideServices(IServiceLocator& serviceLocator, const SceneObject& object) {
    for (const auto& consumer : object.GetComponentsInChildren<IServiceConsumer>(Inactive::Include)) {
        if (consumer) consumer->AssignServices(serviceLocator);
    }
}

Ref<SceneObject> Instantiate(IServiceLocator& serviceLocator, const SceneObject& original,
                             Ref<SceneObject> parent, CloneOptions options) {
    // Read from the original, because the clone always starts inactive. An inactive original
    // therefore gives an inactive clone even when `keepInactive` is false.
    const bool isActive = original.activeSelf();
    const Ref<SceneObject> clone = original.CloneInactive(
        parent, options.instantiateInWorldSpace ? Keep::WorldPlacement : Keep::LocalPlacement);
    ProvideServices(serviceLocator, *clone);
    if (clone && !options.keepInactive) clone->SetActive(isActive);
    return clone;
}

Ref<SceneObject> Instantiate(IServiceLocator& serviceLocator, const AssetReference<Template>& reference,
                             Ref<SceneObject> parent, CloneOptions options) {
    using namespace Corvantine::AssetManagement;
    const AssetHandle<Template> handle = AssetLibrary::Get().Load(reference);
    try {
        const Ref<Template> loaded = handle.WaitForCompletion();
        if (!loaded) throw AssetLoadFailedException(reference.path(), handle.failure());
        const Ref<SceneObject> clone = Instantiate(serviceLocator, loaded->root(), parent, options);
        if (clone) {
            UI::AttachAsyncAction(*clone, handle);
        } else {
            handle.Release();
        }
        return clone;
    } catch (...) {
        // This covers a failed load as well as a consumer that throws during the cloning, and the
        // caller still gets the same exception.
        handle.Release();
        throw;
    }
}

} // namespace ServiceLocatorExtensions
