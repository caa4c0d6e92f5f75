#pragma once

#include "foundation/services/IServiceLocator.h"
#include "host/core/AssetReference.h"
#include "host/scene/SceneObject.h"

class Template;

/// Cloning that hands out services, so that no consumer is ever enabled without them.
namespace ServiceLocatorExtensions {

struct CloneOptions {
    /// Keep the template's placement in the world instead of its local one.
    bool instantiateInWorldSpace = false;

    /// Leave the clone inactive, for the caller to activate.
    bool keepInactive = false;
};

/// Calls every consumer on the object and below it, inactive ones included.
void ProvideServices(Corvantine::IServiceLocator& serviceLocator, const SceneObject& object);

/// When a consumer throws, the clone stays as it is: inactive and partly set up.
Ref<SceneObject> Instantiate(Corvantine::IServiceLocator& serviceLocator, const SceneObject& original,
                             Ref<SceneObject> parent = {}, CloneOptions options = {});

/// Waits for the template, which is released with the clone. Throws `AssetLoadFailedException`.
Ref<SceneObject> Instantiate(Corvantine::IServiceLocator& serviceLocator,
                             const AssetReference<Template>& reference, Ref<SceneObject> parent = {},
                             CloneOptions options = {});

/// Gives the clone's first `TComponent`, if it has one.
template <class TComponent, class Original>
Ref<TComponent> Instantiate(Corvantine::IServiceLocator& serviceLocator, const Original& original,
                            Ref<SceneObject> parent = {}, CloneOptions options = {}) {
    Ref<SceneObject> clone;
    if constexpr (std::derived_from<Original, Component>) {
        clone = Instantiate(serviceLocator, original.object(), parent, options);
    } else {
        clone = Instantiate(serviceLocator, original, parent, options);
    }
    return clone ? clone->GetComponent<TComponent>() : nullptr;
}

} // namespace ServiceLocatorExtensions
