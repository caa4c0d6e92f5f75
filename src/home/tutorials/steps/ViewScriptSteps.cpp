/*
 * Defines what two view-waiting steps do once their view is shown: one applies a continue
 * description and finishes, the other finishes when the view is destroyed.
 */
#include "home/tutorials/steps/ViewScriptSteps.h"

#include "gameplay/boosters/ContinueDescription.h"

void LevelFailedSetupScriptStep::Describe(TypeBuilder<LevelFailedSetupScriptStep>& type) {
    type.Base<WaitForViewScriptStep<LevelFailedOverlay>>().Field(
        "continueDescription", &LevelFailedSetupScriptStep::continueDescription);
}

void LevelFailedSetupScriptStep::OnViewShown() {
    // Set before the refresh, so that the refresh runs with the override in place.
    view()->SetOverrideContinueDescription(continueDescription);
    view()->Refresh();
    Finish();
}

void WaitForLevelCompleteViewScriptStep::OnViewShown() {
    view()->DestroyEvent.Subscribe(this, &WaitForLevelCompleteViewScriptStep::Finish);
}

void WaitForLevelCompleteViewScriptStep::CleanUp() {
    WaitForViewScriptStep::CleanUp();
    if (view()) view()->DestroyEvent.Unsubscribe(this);
}
