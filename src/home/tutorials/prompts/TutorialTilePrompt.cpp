/*
 * Keeps a pointer over one board cell and finishes the owning step when that cell is pressed.
 * OnCreate gathers the step, level helper, root canvas and camera; OnUpdate turns the cell into a
 * canvas position, and OnPointerPress turns the press back into a cell to compare.
 */
#include "home/tutorials/prompts/TutorialTilePrompt.h"

#include "foundation/objects/RectTransformUtils.h"
#include "home/tutorials/GameTutorialHelper.h"
#include "home/tutorials/steps/ScriptStep.h"
#include "host/core/DataNode.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Camera.h"
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"
#include "host/ui/RectTransform.h"
#include "host/ui/canvas/Canvas.h"

void TutorialTilePrompt::Describe(TypeBuilder<TutorialTilePrompt>& type) {
    type.Field("pointerTransform", &TutorialTilePrompt::pointerTransform)
        .Field("targetTilePosition", &TutorialTilePrompt::targetTilePosition);
}

void TutorialTilePrompt::Check() const {
    if (!pointerTransform) throw ContentException("TutorialTilePrompt needs a pointerTransform");
}

void TutorialTilePrompt::OnCreate() {
    step_ = FindOwningScriptStep(object());
    if (!step_)
        Log::Error("[TutorialTilePrompt.OnCreate] the prompt {} belongs to no tutorial step",
                   object().path());
    // Outside a level there is no board to measure. The error is logged once here, and the update
    // and press handlers then quietly do nothing.
    helper_ = World::Get().Find<GameTutorialHelper>();
    if (!helper_)
        Log::Error("[TutorialTilePrompt.OnCreate] the prompt {} is outside a level", object().path());
    rootCanvas_ = Canvas::RootOf(object());
    mainCamera_ = Camera::Main();
}

void TutorialTilePrompt::OnUpdate() {
    if (!helper_ || !rootCanvas_ || !mainCamera_) return;
    // Goes from cell to world to viewport, and from there to the canvas. Repeating it on each
    // update keeps the pointer on the cell if the camera or canvas changes.
    const Vec2 viewport = mainCamera_->WorldToViewport(helper_->GetWorldTilePosition(targetTilePosition));
    pointerTransform->SetAnchoredPosition(CanvasExtensions::ViewportToCanvasPosition(*rootCanvas_, viewport));
}

void TutorialTilePrompt::OnPointerPress(const PointerEvent& event) {
    // Compares whole cells, not distances: with a target of {3, 2}, a press anywhere in that cell
    // counts, while one in {3, 3} is ignored and the step goes on waiting.
    if (!helper_ || helper_->GetScreenTilePosition(event.position) != targetTilePosition) return;
    if (const Ref<ScriptStep> step = step_) step->Finish();
}
