/*
 * Passes a click on a highlighted area to what lies beneath it. The handler takes itself and the
 * optional background out of hit testing, searches again at the same position, finishes the owning
 * step and delivers the click to the first other handler found.
 */
#include "home/tutorials/prompts/HighlightAreaPointerHandler.h"

#include "home/tutorials/steps/ScriptStep.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvases.h"
#include "host/ui/canvas/Graphic.h"
#include "host/ui/pointer/PointerRouter.h"

void HighlightAreaPointerHandler::Describe(TypeBuilder<HighlightAreaPointerHandler>& type) {
    type.Field("background", &HighlightAreaPointerHandler::background);
}

void HighlightAreaPointerHandler::OnCreate() {
    step_ = FindOwningScriptStep(object());
    if (!step_)
        Log::Error("[HighlightAreaPointerHandler.OnCreate] the prompt {} belongs to no tutorial step",
                   object().path());
}

void HighlightAreaPointerHandler::OnPointerClick(const PointerEvent& event) {
    // Without this, the search below would meet the hole's own graphic or the background first.
    SetTakesHits(false);
    const Ref<SceneObject> own = &object();
    for (const Ref<SceneObject>& hit : Canvases::Get().FindHits(event.position)) {
        const Ref<SceneObject> handler = PointerRouter::FindClickHandler(hit);
        // Things that take no click are passed over, and so is this object, which would otherwise
        // receive its own click again and loop.
        if (!handler || handler == own) continue;
        // The copy keeps the position and the rest of the event, but names the object really hit
        // beneath.
        PointerEvent click = event;
        click.hit = hit;
        // Finishes only once a receiver is known: a click with nothing below it leaves the step
        // waiting.
        if (const Ref<ScriptStep> step = step_) step->Finish();
        PointerRouter::DeliverClick(handler, click);
        // One click reaches one handler, even when several lie under the pointer.
        break;
    }
    SetTakesHits(true);
}

void HighlightAreaPointerHandler::SetTakesHits(bool takesHits) const {
    if (const Ref<Graphic> graphic = object().GetComponent<Graphic>()) graphic->takesHits = takesHits;
    if (background) background->takesHits = takesHits;
}
