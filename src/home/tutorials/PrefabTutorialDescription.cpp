/*
 * Turns a template into a runnable tutorial: the object is instantiated inactive, given its
 * manager and description, adjusted by a subclass through SetUp, and only then activated.
 */
#include "home/tutorials/PrefabTutorialDescription.h"

#include "foundation/services/ServiceLocatorExtensions.h"
#include "home/tutorials/TutorialScriptManager.h"
#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"
#include "player/tutorials/TutorialManager.h"

void PrefabTutorialDescription::Describe(TypeBuilder<PrefabTutorialDescription>& type) {
    type.Base<TutorialDescription>().Field("prefabReference", &PrefabTutorialDescription::prefabReference);
}

void PrefabTutorialDescription::Check() const {
    TutorialDescription::Check();
    // Tests only the reference; a template without a runner is noticed later, on creation.
    if (!prefabReference.isValid())
        throw InvalidOperationException("A tutorial's prefabReference names nothing.");
}

Ref<ITutorialScript> PrefabTutorialDescription::CreateTutorialScriptManager(
    TutorialManager& tutorialManager, IServiceLocator& serviceLocator) const {
    // Kept inactive until the runner knows its tutorial, so that nothing in it starts without.
    const Ref<SceneObject> created =
        ServiceLocatorExtensions::Instantiate(serviceLocator, prefabReference, {}, {.keepInactive = true});
    const Ref<TutorialScriptManager> runner = created->GetComponent<TutorialScriptManager>();
    if (!runner) {
        // Without this the inactive object would stay behind after the throw.
        created->Destroy();
        throw InvalidOperationException("The tutorial " + prefabReference.path() +
                                        " has no TutorialScriptManager on its root.");
    }
    runner->tutorialManager = &tutorialManager;
    runner->tutorial = this;
    // Must come before SetActive, so that what a subclass fills in is there when the steps first
    // run.
    SetUp(*created);
    created->SetActive(true);
    return runner;
}
