/*
 * Drives the home tabs and the decoration loop by reacting to the decoration controller and to the
 * views it opens. `AssignServices` chooses the active area and subscribes; `OnStart` then sets off
 * the first load. A bought task closes the task list and is played on the area, while the end of
 * the list is where completion is tried, which leads to the rewards and then to the offer of the
 * next area. `isOnMapTab_` decides whether a loaded area may be seen, and `tasksView_` and
 * `rewardsView_` are emptied when their views are destroyed.
 */
#include "home/screen/HomeScreen.h"

#include "foundation/localization/ui/LocalizeText.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/flow/LevelController.h"
#include "gameplay/flow/QuernstoneRequirementContext.h"
#include "home/decoration/DecorationAreaController.h"
#include "home/decoration/areas/ShowRewardsView.h"
#include "home/decoration/areas/UnlockAreaView.h"
#include "home/decoration/map/DecorationMapView.h"
#include "home/decoration/map/PreviewDecorationAreaView.h"
#include "home/decoration/tasks/DecorationTasksView.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"
#include "host/ui/controls/Toggle.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "player/progress/DecorationAreaGroupItem.h"
#include "player/tutorials/TutorialManager.h"
#include "player/views/DecorationAreaView.h"
#include "shell/views/ViewManager.h"

void HomeScreen::Describe(TypeBuilder<HomeScreen>& type) {
    type.Base<PlayOfferingView>()
        .Field("areaLoadingViewAssetReference", &HomeScreen::areaLoadingViewAssetReference_)
        .Field("tasksViewAssetReference", &HomeScreen::tasksViewAssetReference_)
        .Field("mapsViewAssetReference", &HomeScreen::mapsViewAssetReference_)
        .Field("unlockAreaViewAssetReference", &HomeScreen::unlockAreaViewAssetReference_)
        .Field("showRewardsViewAssetReference", &HomeScreen::showRewardsViewAssetReference_)
        .Field("notEnoughStarsOverlayAssetReference", &HomeScreen::notEnoughStarsOverlayAssetReference_)
        .Field("playButtonText", &HomeScreen::playButtonText_)
        .Field("defaultToggle", &HomeScreen::defaultToggle_)
        .Operation("OnStartButtonPressed", &HomeScreen::OnStartButtonPressed)
        .Operation("OnTaskButtonPressed", &HomeScreen::OnTaskButtonPressed)
        .Operation("OnHomeTabPressed", &HomeScreen::OnHomeTabPressed)
        .Operation("OnMapTabPressed", &HomeScreen::OnMapTabPressed);
}

void HomeScreen::AssignServices(IServiceLocator& serviceLocator) {
    PlayOfferingView::AssignServices(serviceLocator);
    controller_ = serviceLocator.GetService<DecorationAreaController>();
    accountManager_ = serviceLocator.GetService<IAccountManager>();
    tutorialManager_ = serviceLocator.GetService<TutorialManager>();
    areaGroup_ = accountManager_->localUser()->FindItem<DecorationAreaGroupItem>();

    // Must come before any load, because `LoadActiveArea` takes the area from the controller and
    // not from the group.
    controller_->SetActiveArea(areaGroup_->GetActiveOrLastArea());
    controller_->TaskCompleted.Subscribe(this, &HomeScreen::OnTaskCompleted);
    controller_->TaskFailed.Subscribe(this, &HomeScreen::OnTaskFailed);
    controller_->AreaUnlocked.Subscribe(this, &HomeScreen::OnAreaUnlocked);
    controller_->AreaComplete.Subscribe(this, &HomeScreen::OnAreaComplete);
}

void HomeScreen::OnTaskButtonPressed() {
    tasksView_ = viewManager().Show<DecorationTasksView>(tasksViewAssetReference_);
    // Listens for the destruction and not for a button, so whichever way the list goes, the
    // pointer is emptied and completion is considered.
    tasksView_->DestroyEvent.Subscribe(this, &HomeScreen::OnTasksViewDestroyed);
}

void HomeScreen::OnHomeTabPressed(bool isOn) {
    if (!isOn) return;
    isOnMapTab_ = false;
    // A preview is the map's, and goes with it; the map must not come back as it closes.
    if (const Ref<PreviewDecorationAreaView> preview =
            viewManager().FindView<PreviewDecorationAreaView>(false)) {
        preview->showPreviousMenuOnClose = false;
        preview->Close();
    }
    if (mapView_) mapView_->Hide();
    // An area that is there is shown again, one still loading is left to arrive by itself, and
    // only when there is neither does a load begin.
    if (areaView()) {
        areaView()->object().SetActive(true);
    } else if (!area_.isLoading()) {
        LoadActiveArea();
    }
}

void HomeScreen::OnMapTabPressed(bool isOn) {
    if (!isOn) return;
    // Kept even when no area is there yet: if one finishes loading while the map is up,
    // `OnAreaLoaded` reads this and leaves it hidden.
    isOnMapTab_ = true;
    if (tasksView_) tasksView_->Close();
    if (areaView()) areaView()->object().SetActive(false);
    if (mapView_) {
        // The map is only hidden when the player goes home, so the same view is used again here.
        mapView_->Show();
    } else {
        mapView_ = viewManager().Show<DecorationMapView>(mapsViewAssetReference_);
    }
}

void HomeScreen::OnStart() {
    // Switching the home tab on is what loads the area.
    if (defaultToggle_) defaultToggle_->SetIsOn(true);
    levelController().Clear();
    ShowLevelName();
    tutorialManager_->TryTriggerTutorial(
        std::make_shared<QuernstoneRequirementContext>(*accountManager_->localUser(), serviceLocator()));
}

void HomeScreen::OnDestroy() {
    PlayOfferingView::OnDestroy();
    // These go down with the scene, which must not read as the player closing them.
    if (tasksView_) tasksView_->DestroyEvent.Unsubscribe(this);
    if (rewardsView_) rewardsView_->DestroyEvent.Unsubscribe(this);
}

void HomeScreen::ShowLevelName() {
    const auto level = levelController().GetLevel();
    // Without a level to offer, the button keeps the text it has.
    if (level && playButtonText_) playButtonText_->SetText(level->displayName);
}

void HomeScreen::LoadActiveArea() {
    if (!controller_->activeArea()) {
        // The player holds no area yet: the offer of the first one is the way on.
        area_.Clear();
        TryStartUnlockFlow();
        return;
    }
    area_.Load(viewManager(), areaLoadingViewAssetReference_, controller_->activeArea()->itemDescription(),
               [this] { OnAreaLoaded(); });
}

void HomeScreen::OnAreaLoaded() {
    // The counterpart of `OnTaskCompleted`, which hides this screen while a change plays: this
    // event brings it back.
    areaView()->TaskCustomizationChanged.Subscribe(this, [this] { object().SetActive(true); });
    // The player may have gone to the map during the load, and the area must not appear over it.
    areaView()->object().SetActive(!isOnMapTab_);
    AreaReady.Raise();
    TryStartUnlockFlow();
}

void HomeScreen::TryStartUnlockFlow() {
    // Several paths end here: a loaded area, a closed rewards view, an area without rewards. The
    // search for an open view keeps them from stacking two offers. The group is asked because the
    // controller was given `GetActiveOrLastArea()` and can hold an area when the group has no
    // active one.
    if (areaGroup_->GetActiveArea() || viewManager().FindView<UnlockAreaView>(false)) return;
    // Empty when there is no further area, and then nothing is offered.
    if (const Ref<DecorationAreaItemDescription> next = areaGroup_->GetNextAreaDescription()) {
        viewManager().Show<UnlockAreaView>(unlockAreaViewAssetReference_,
                                           [&](UnlockAreaView& view) { view.SetNextArea(*next); });
    }
}

void HomeScreen::OnTaskCompleted(DecorationAreaTask& task) {
    if (const auto tasksView = viewManager().FindView<DecorationTasksView>(true)) tasksView->Close();
    if (!areaView() || isOnMapTab_) {
        // There is nothing to play the change on. A fresh picture has the new look from the start.
        LoadActiveArea();
        return;
    }
    // Hidden first: a change that fails is over, and shows this screen again, before `UpdateTask` returns.
    object().SetActive(false);
    areaView()->UpdateTask(task);
}

void HomeScreen::OnTaskFailed() {
    viewManager().Show(notEnoughStarsOverlayAssetReference_);
}

void HomeScreen::OnTasksViewDestroyed() {
    // Emptied first, so that a tab change or `OnDestroy` does not reach for a view that has gone.
    tasksView_ = nullptr;
    if (!controller_->activeArea()) return;
    // An area completes when the player has seen its last task ticked off, not when they buy it.
    if (areaView() && areaView()->settingCustomization()) return;
    controller_->TryCompleteArea(controller_->activeArea()->itemDescription());
}

void HomeScreen::OnAreaComplete(DecorationAreaItem&, const Rewards& rewards) {
    // Without rewards no view opens whose end would lead on, so the offer of the next area is made
    // directly.
    if (rewards.empty()) {
        TryStartUnlockFlow();
        return;
    }
    rewardsView_ = viewManager().Show<ShowRewardsView>(
        showRewardsViewAssetReference_, [&](ShowRewardsView& view) { view.rewards = rewards; });
    rewardsView_->DestroyEvent.Subscribe(this, &HomeScreen::OnRewardsViewDestroyed);
}

void HomeScreen::OnRewardsViewDestroyed() {
    rewardsView_ = nullptr;
    TryStartUnlockFlow();
}

void HomeScreen::OnAreaUnlocked(const std::shared_ptr<DecorationAreaItem>& area) {
    // The order matters: `LoadActiveArea` reads the controller's active area, so the new one has
    // to be in place before it.
    controller_->SetActiveArea(area);
    LoadActiveArea();
}
