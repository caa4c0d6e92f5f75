/*
 * Acts on tagged UI from a script and finishes within the same call that starts the step. Both
 * steps get the tag manager in AssignServices, which has to come before the start because they use
 * it unchecked. Their work is done before Finish, as the Finished event may start the next step at
 * once.
 */
#include "home/tutorials/steps/UIScriptSteps.h"

#include "foundation/menus/UITag.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/pointer/PointerHandlers.h"
#include "shell/tags/UITagManager.h"

// AutoPressButtonScriptStep

void AutoPressButtonScriptStep::Describe(TypeBuilder<AutoPressButtonScriptStep>& type) {
    type.Base<ScriptStep>().Field("uiTag", &AutoPressButtonScriptStep::uiTag);
}

void AutoPressButtonScriptStep::AssignServices(IServiceLocator& serviceLocator) {
    ScriptStep::AssignServices(serviceLocator);
    uiTagManager_ = serviceLocator.GetService<UITagManager>();
}

void AutoPressButtonScriptStep::StartScriptStep() {
    ScriptStep::StartScriptStep();
    Press();
    Finish();
}

void AutoPressButtonScriptStep::Press() const {
    const Ref<UITagManager::UITag> tag = uiTagManager_->FindUITag(uiTag, true);
    // A missing tag gives an empty list, so it shares the error below with a tagged object that
    // has no click handler. Either way Press only returns, and the step still finishes and does
    // not hold up the script.
    const std::vector<Ref<IClickHandler>> handlers =
        tag ? tag->object().GetComponents<IClickHandler>() : std::vector<Ref<IClickHandler>>();
    if (handlers.empty()) {
        Log::Error("[AutoPressButtonScriptStep.Press] {}: nothing tagged \"{}\" takes a tap", object().path(),
                   std::string_view(uiTag));
        return;
    }
    PointerEvent click;
    click.hit = &tag->object();
    for (const Ref<IClickHandler>& handler : handlers) {
        // Checked again for each handler, as an earlier one's response to the tap may have removed
        // it.
        if (handler) handler->OnPointerClick(click);
    }
}

// ToggleUIScriptStep

void ToggleUIScriptStep::Describe(TypeBuilder<ToggleUIScriptStep>& type) {
    type.Base<ScriptStep>()
        .Field("tags", &ToggleUIScriptStep::tags)
        .Field("showUI", &ToggleUIScriptStep::showUI);
}

void ToggleUIScriptStep::AssignServices(IServiceLocator& serviceLocator) {
    ScriptStep::AssignServices(serviceLocator);
    uiTagManager_ = serviceLocator.GetService<UITagManager>();
}

void ToggleUIScriptStep::StartScriptStep() {
    ScriptStep::StartScriptStep();
    // An empty list changes nothing, and the step just finishes.
    for (const UITagName& tag : tags) uiTagManager_->SetUIActive(tag, showUI);
    Finish();
}
