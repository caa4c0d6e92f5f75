#pragma once

#include "foundation/Names.h"
#include "foundation/descriptions/CheckedName.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"

class RectTransform;
class UITagManager;

/// Keeps a tutorial's spotlight, the hole in its dim, over a tagged piece of UI and in its size. Until the
/// tag is on the screen, the spotlight stays where it is.
class TutorialSpotlight final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<TutorialSpotlight>& type);

    UITagName targetUITag;

    /// Its pivot is its middle.
    Ref<RectTransform> spotlightTransform;

    /// Empty until the tag is found.
    const Ref<RectTransform>& targetTransform() const { return targetTransform_; }

    /// From the next frame on, the spotlight follows this tag instead.
    void SetTarget(const std::string& tagName);

    void AssignServices(IServiceLocator& serviceLocator) override;

    void Check() const override;

private:
    void OnUpdate() override;

    Ref<UITagManager> tagManager_;
    Ref<RectTransform> targetTransform_;
};
