#pragma once

#include "gameplay/screens/BlockBoosterOverlay.h"
#include "gameplay/screens/LevelCompleteOverlay.h"
#include "gameplay/screens/LevelFailedOverlay.h"
#include "home/decoration/tasks/DecorationTasksView.h"
#include "home/screen/NotEnoughStarsOverlay.h"
#include "home/tutorials/steps/WaitForViewScriptStep.h"

class ContinueDescription;

// The steps that wait for a particular screen or overlay.

/// Sets the price of the level-failed overlay's continue, and goes on.
class LevelFailedSetupScriptStep final : public WaitForViewScriptStep<LevelFailedOverlay> {
public:
    static void Describe(TypeBuilder<LevelFailedSetupScriptStep>& type);

    Ref<ContinueDescription> continueDescription;

private:
    void OnViewShown() override;
};

/// Goes on a frame after the booster overlay is there, once it has laid itself out.
class WaitForBlockBoosterViewScriptStep final : public WaitForViewScriptStep<BlockBoosterOverlay> {
private:
    void OnViewShown() override { FinishAfter(0); }
};

/// Goes on a frame after the task list is there, once it has laid itself out.
class WaitForDecorationTasksViewScriptStep final : public WaitForViewScriptStep<DecorationTasksView> {
private:
    void OnViewShown() override { FinishAfter(0); }
};

/// Waits until the level-complete overlay has come and gone.
class WaitForLevelCompleteViewScriptStep final : public WaitForViewScriptStep<LevelCompleteOverlay> {
private:
    void OnViewShown() override;
    void CleanUp() override;
};

class WaitForNotEnoughStarsViewScriptStep final : public WaitForViewScriptStep<NotEnoughStarsOverlay> {};
