/*
 * Freezes the game while the menu is enabled and lets the player retry after growing waits. A try
 * resumes the requests through the controller and swaps the enabled button for the disabled one;
 * OnUpdate counts the wait down and swaps them back. A completed request closes the menu. The
 * subscription follows the enabled state, and Inject renews it when the event source changes.
 */
#include "shell/menus/OfflineReloadMenu.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "host/core/DataNode.h"
#include "host/core/FrameTime.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"
#include "host/ui/canvas/Label.h"
#include "shell/menus/FixedMenu.h"

void OfflineReloadMenu::Describe(TypeBuilder<OfflineReloadMenu>& type) {
    type.Field("enabledTryButton", &OfflineReloadMenu::enabledTryButton)
        .Field("disabledTryButton", &OfflineReloadMenu::disabledTryButton)
        .Field("waitDurationText", &OfflineReloadMenu::waitDurationText)
        .Operation("OnTryAgainClick", &OfflineReloadMenu::OnTryAgainClick);
}

void OfflineReloadMenu::TryCreate(IAssetManager& assetManager,
                                  Ref<IWebServiceRequestEvents> webServiceRequestManager,
                                  Ref<IWebServiceRequestResumer> mainController) {
    // Inactive menus count as well, so a hidden one also prevents a second.
    if (World::Get().Find<OfflineReloadMenu>(Inactive::Include)) return;
    const Ref<FixedMenu> menu = FixedMenu::Create(assetManager, PREFAB_PATH);
    if (const Ref<OfflineReloadMenu> reload = menu->object().GetComponentInChildren<OfflineReloadMenu>())
        reload->Inject(webServiceRequestManager, mainController);
}

void OfflineReloadMenu::Inject(Ref<IWebServiceRequestEvents> webServiceRequestManager,
                               Ref<IWebServiceRequestResumer> mainController) {
    // Must run while the old manager is still stored, or its event would stay subscribed.
    StopListening();
    webServiceRequestManager_ = webServiceRequestManager;
    mainController_ = mainController;
    // OnEnable may have run before there was a manager to listen to, so an enabled menu subscribes
    // here. A disabled one does so in OnEnable.
    if (isActiveAndEnabled()) Listen();
}

void OfflineReloadMenu::OnTryAgainClick() {
    if (mainController_) mainController_->TryResumeWebServiceRequestManager();
    previousTryTime_ = FrameTime::Get().unscaledTime();
    // The waits run 2, 4, 8, 16, 32, 60 and then stay at 60, as twice 32 is 64 and gets capped.
    waitDuration_ =
        waitDuration_ == 0 ? INITIAL_WAIT_DURATION : std::min(2 * waitDuration_, MAX_WAIT_DURATION);
    disabledTryButton->SetActive(true);
    enabledTryButton->SetActive(false);
}

void OfflineReloadMenu::OnRequestCompleted() {
    if (const Ref<FixedMenu> menu = object().GetComponent<FixedMenu>())
        menu->OnBackClick();
    else
        object().Destroy();
}

void OfflineReloadMenu::Check() const {
    if (!enabledTryButton || !disabledTryButton || !waitDurationText)
        throw ContentException(
            "an OfflineReloadMenu needs its enabledTryButton, its disabledTryButton and its "
            "waitDurationText");
}

void OfflineReloadMenu::OnEnable() {
    Listen();
    FrameTime& time = FrameTime::Get();
    // Read before the scale is set to 0, so that OnDisable restores whatever speed the game had,
    // not simply 1.
    previousTimeScale_ = time.scale();
    time.SetScale(0);
}

void OfflineReloadMenu::OnDisable() {
    FrameTime::Get().SetScale(previousTimeScale_);
    StopListening();
}

void OfflineReloadMenu::OnUpdate() {
    // The disabled button's own active state is what marks a running wait; there is no separate
    // flag.
    if (!disabledTryButton || !disabledTryButton->activeSelf()) return;
    // Unscaled time is needed here, since scaled time stands still at scale 0 and the wait would
    // never end.
    const double elapsed = FrameTime::Get().unscaledTime() - previousTryTime_;
    if (elapsed > waitDuration_) {
        disabledTryButton->SetActive(false);
        enabledTryButton->SetActive(true);
    } else {
        // Rounded down: 0.5 seconds into a wait of 2, the text reads 1, and during the last second
        // it reads 0.
        waitDurationText->SetText(fmt::format("{}", static_cast<int>(std::floor(waitDuration_ - elapsed))));
    }
}

void OfflineReloadMenu::Listen() {
    if (webServiceRequestManager_)
        webServiceRequestManager_->RequestCompletedEvent.Subscribe(this,
                                                                   &OfflineReloadMenu::OnRequestCompleted);
}

void OfflineReloadMenu::StopListening() {
    if (webServiceRequestManager_) webServiceRequestManager_->RequestCompletedEvent.Unsubscribe(this);
}
