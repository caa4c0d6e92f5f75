#pragma once

#include "foundation/Names.h"
#include "foundation/descriptions/CheckedName.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"
#include "host/ui/pointer/PointerHandlers.h"

class RectTransform;
class ScriptStep;
class UITagManager;

/// Frames a tagged button. A tap on the frame finishes the step, and then reaches the button as if the frame
/// were not there. Until the button is on the screen, the frame waits where it is, and takes no tap.
class TutorialButtonPrompt final : public Component, public IServiceConsumer, public IClickHandler {
public:
    static void Describe(TypeBuilder<TutorialButtonPrompt>& type);

    /// Follows the button, in its size. Its pivot is its middle.
    Ref<RectTransform> pointerTransform;
    UITagName targetUITag;

    /// Empty until the tag is found.
    const Ref<RectTransform>& targetTransform() const { return targetTransform_; }

    void AssignServices(IServiceLocator& serviceLocator) override;
    void OnPointerClick(const PointerEvent& event) override;

    void Check() const override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<UITagManager> tagManager_;
    Ref<ScriptStep> step_;
    Ref<RectTransform> targetTransform_;
};
