/*
 * Enters the home scene's types into the registry that the caller passes in, grouped by the part
 * of the scene they belong to. No instance is made here: the classes are handed over as template
 * arguments. The views among them, such as AreaLoadingView, ShowRewardsView and UnlockAreaView,
 * each supply a static Describe that names the base and whatever fields and operations they
 * expose. Helpers without a Describe, such as AreaSlot and DecorationAreaController, are not
 * listed.
 */
#include "home/RegisterTypes.h"

#include "home/decoration/areas/AreaLoadingView.h"
#include "home/decoration/areas/ShowRewardsView.h"
#include "home/decoration/areas/UnlockAreaView.h"
#include "home/decoration/map/DecorationMapEntry.h"
#include "home/decoration/map/DecorationMapView.h"
#include "home/decoration/map/PreviewDecorationAreaView.h"
#include "home/decoration/tasks/DecorationTaskEntry.h"
#include "home/decoration/tasks/DecorationTasksView.h"
#include "home/decoration/tasks/RewardBoxWidget.h"
#include "home/decoration/tasks/TaskUIAnalyticsEventTrigger.h"
#include "home/decoration/tasks/TasksButton.h"
#include "home/dialogue/DialogueInputEventSystemHandler.h"
#include "home/dialogue/DialogueSequence.h"
#include "home/dialogue/ManagedDialogueView.h"
#include "home/screen/HomeScreen.h"
#include "home/screen/MainMenuSceneController.h"
#include "home/screen/NotEnoughStarsOverlay.h"
#include "home/tutorials/CommandTutorialDescription.h"
#include "home/tutorials/GameTutorialHelper.h"
#include "home/tutorials/NarrativeTutorialDescription.h"
#include "home/tutorials/TouchCounter.h"
#include "home/tutorials/TutorialScriptManager.h"
#include "home/tutorials/commands/BoardStepCommands.h"
#include "home/tutorials/commands/DialogueStepCommands.h"
#include "home/tutorials/commands/RecordStepCommands.h"
#include "home/tutorials/commands/UIStepCommands.h"
#include "home/tutorials/commands/ViewStepCommands.h"
#include "home/tutorials/prompts/HighlightAreaPointerHandler.h"
#include "home/tutorials/prompts/TutorialButtonPrompt.h"
#include "home/tutorials/prompts/TutorialTilePrompt.h"
#include "home/tutorials/steps/AddItemsScriptStep.h"
#include "home/tutorials/steps/BoardScriptSteps.h"
#include "home/tutorials/steps/DialogueScriptSteps.h"
#include "home/tutorials/steps/GroupScriptStep.h"
#include "home/tutorials/steps/TimedScriptSteps.h"
#include "home/tutorials/steps/UIScriptSteps.h"
#include "home/tutorials/steps/ViewScriptSteps.h"
#include "home/tutorials/steps/WaitForContinueToCompleteScriptStep.h"
#include "home/tutorials/steps/WaitForDecorationTaskAnimation.h"
#include "host/core/TypeBuilder.h"

// A type has its header included above and its name in one of these lists; a name left out gives
// no compile error here. Some headers bring in more than the class they are called after: no
// include is named after PlayOfferingView, FakeMapEntry, DialogueCharacter or CommandScriptStep,
// so an include that looks unneeded may be the one that carries a listed type.
void RegisterHomeTypes(TypeRegistry& types) {
    // The home screen and the overlays that lead from it to a level
    types.Add<MainMenuSceneController, PlayOfferingView, HomeScreen, NotEnoughStarsOverlay>();

    // The harbour's areas: loading one, finishing it and unlocking the next
    types.Add<AreaLoadingView, ShowRewardsView, UnlockAreaView>();

    // The task list and what counts towards it
    types.Add<DecorationTasksView, DecorationTaskEntry, TasksButton, RewardBoxWidget,
              TaskUIAnalyticsEventTrigger>();

    // The map
    types.Add<DecorationMapView, DecorationMapEntry, FakeMapEntry, PreviewDecorationAreaView>();

    // Marlo's lines
    types.Add<DialogueSequence, DialogueCharacter, CharacterDialogueStepData, ManagedDialogueView,
              DialogueInputEventSystemHandler>();

    // What tutorial scripts do to the game, and the level's side of them
    types.Add<GameTutorialHelper, AdvanceDialogueStepCommand, SetDialogueInteractiveStepCommand,
              ChangePiecePoolStepCommand, ClearHighlightedTilesStepCommand, HighlightTilesStepCommand,
              RestrictPiecePlacementStepCommand, SetActivePieceStepCommand, SetSortingOrderStepCommand,
              SetUIVisibleStepCommand, ToggleInteractableUIStepCommand, ToggleLockableUIStepCommand,
              GuaranteeEnoughResourceItemStepCommand, TryCompleteTaskStepCommand, ChangeSceneStepCommand,
              ShowDecorationTasksViewStepCommand>();
    // Add takes lists of different lengths, so one group may be spread over several calls, as this
    // one is.
    types.Add<TutorialButtonPrompt, TutorialTilePrompt, HighlightAreaPointerHandler>();
    // These two are script steps as well, but stand with the level's side and not in the long list
    // of steps at the end. Look in both places before adding a step, so that none is entered
    // twice.
    types.Add<DragPieceToGridScriptStep, WaitForBoosterScriptStep>();

    // Tutorials: what makes them, what runs their scripts, and the steps of a script
    types.Add<PrefabTutorialDescription, NarrativeTutorialDescription, CommandTutorialDescription,
              TutorialScriptManager, TouchCounter>();
    // TutorialTimedStep and WaitForDecorationTaskAnimation lack the ScriptStep ending that the
    // other names in this list share, so a search for that ending misses them.
    types.Add<GroupScriptStep, CommandScriptStep, AddItemsScriptStep, AutoPressButtonScriptStep,
              ToggleUIScriptStep, TutorialTimedStep, WaitForSecondsScriptStep, WaitForAnimationScriptStep,
              DialogueScriptStep, WaitForDialogueScriptStep, AdvanceDialogueScriptStep,
              AdvanceDialogueOnFinishScriptStep, SetInputInteractiveScriptStep,
              WaitForContinueToCompleteScriptStep, WaitForDecorationTaskAnimation, LevelFailedSetupScriptStep,
              WaitForBlockBoosterViewScriptStep, WaitForDecorationTasksViewScriptStep,
              WaitForLevelCompleteViewScriptStep, WaitForNotEnoughStarsViewScriptStep>();
}
