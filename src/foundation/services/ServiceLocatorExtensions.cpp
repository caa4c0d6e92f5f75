#include "foundation/services/ServiceLocatorExtensions.h"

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
    const bool isActive = original.activeSelf();
    const Ref<SceneObject> clone = original.CloneInactive(
        parent, options.instantiateInWorldSpace ? Keep::WorldPlacement : Keep::LocalPlacement);
    ProvideServices(serviceLocator, *clone);
    if (clone && !options.keepInactive) clone->SetActive(isActive);
    return clone;
}

} // namespace ServiceLocatorExtensions
