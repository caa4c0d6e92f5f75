/*
 * Lays a frame over a tagged button and forwards clicks to it. Each update either looks for the
 * button or, once it is found, copies its size and position to the frame. A click finishes the
 * owning step first and then goes straight to the button, without another hit test, so the frame
 * cannot get in the way.
 */
#include "home/tutorials/prompts/TutorialButtonPrompt.h"

#include "foundation/objects/RectTransformUtils.h"
#include "home/tutorials/steps/ScriptStep.h"
#include "host/core/DataNode.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/pointer/PointerRouter.h"
#include "shell/tags/UITagManager.h"

void TutorialButtonPrompt::Describe(TypeBuilder<TutorialButtonPrompt>& type) {
    type.Field("pointerTransform", &TutorialButtonPrompt::pointerTransform)
        .Field("targetUITag", &TutorialButtonPrompt::targetUITag);
}

void TutorialButtonPrompt::AssignServices(IServiceLocator& serviceLocator) {
    tagManager_ = serviceLocator.GetService<UITagManager>();
}

void TutorialButtonPrompt::Check() const {
    // OnUpdate and its size and position calls rely on this, and use pointerTransform without
    // testing it.
    if (!pointerTransform) throw ContentException("TutorialButtonPrompt needs a pointerTransform");
}

void TutorialButtonPrompt::OnCreate() {
    step_ = FindOwningScriptStep(object());
    if (!step_)
        Log::Error("[TutorialButtonPrompt.OnCreate] the prompt {} belongs to no tutorial step",
                   object().path());
}

void TutorialButtonPrompt::OnUpdate() {
    // The search is repeated on each update until it succeeds, as the button may appear later than
    // the prompt. After that the cached transform is used. Only active objects are found, and a
    // tagged object without a RectTransform leaves the search going.
    if (!targetTransform_ && tagManager_) {
        if (const auto tag = tagManager_->FindUITag(targetUITag))
            targetTransform_ = tag->object().GetComponent<RectTransform>();
    }
    if (!targetTransform_) return;
    // Done on every update, so the frame keeps up with a button that moves or changes size.
    pointerTransform->SetSize(targetTransform_->size());
    pointerTransform->transform().SetPosition(RectTransformUtils::GetWorldCenterPosition(*targetTransform_));
}

void TutorialButtonPrompt::OnPointerClick(const PointerEvent& event) {
    // A tap before the button is there would move the tutorial on without it.
    const Ref<RectTransform> target = targetTransform_;
    if (!target) return;
    // Finishing the step may put this object away, and it with the step.
    if (const Ref<ScriptStep> step = step_) step->Finish();
    PointerEvent click = event;
    // The event's hit named the frame; it must name the button, from which the click handler is
    // then looked up.
    click.hit = &target->object();
    PointerRouter::DeliverClick(PointerRouter::FindClickHandler(click.hit), click);
}
