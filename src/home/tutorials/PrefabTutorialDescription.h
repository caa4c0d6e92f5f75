#pragma once

#include "host/core/AssetReference.h"
#include "player/tutorials/TutorialDescription.h"

class Template;

/// A tutorial whose script is a template: an object with a `TutorialScriptManager` on its root.
class PrefabTutorialDescription : public TutorialDescription {
public:
    static void Describe(TypeBuilder<PrefabTutorialDescription>& type);

    AssetReference<Template> prefabReference;

    /// Makes the tutorial's object, waiting for its template. Throws when the template cannot be had or has
    /// no runner on its root.
    Ref<ITutorialScript> CreateTutorialScriptManager(TutorialManager& tutorialManager,
                                                     IServiceLocator& serviceLocator) const override;

    void Check() const override;

protected:
    /// Before the new object is first active.
    virtual void SetUp(SceneObject&) const {}
};
