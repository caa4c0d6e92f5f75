/*
 * Holds the shared behaviour of the debug menu's rows. Enabling a row sets its buttons by
 * IsAvailable and then refreshes it; a user row also passes the current user to OnUserReady, or
 * waits for UserReadyEvent. Services must be assigned before a user row is enabled, since that
 * reads mainController_.
 */
#include "debug/entries/DebugEntry.h"

#include "app/MainController.h"
#include "debug/menu/DebugMenu.h"
#include "host/scene/SceneObject.h"
#include "host/ui/controls/Button.h"
#include "player/items/LocalUser.h"
#include "player/user/IDebugService.h"
#include "shell/views/ViewManager.h"

void DebugEntry::AssignServices(IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    debugService_ = serviceLocator.GetService<IDebugService>();
    viewManager_ = serviceLocator.GetService<ViewManager>();
}

void DebugEntry::ToggleButtons(bool enabled) {
    ToggleButtonsImpl(enabled && IsAvailable());
}

void DebugEntry::CloseDebugMenu() {
    if (const Ref<DebugMenu> menu = viewManager_->FindView<DebugMenu>(true)) menu->Close();
}

void DebugEntry::OnEnable() {
    ToggleButtonsImpl(IsAvailable());
    Refresh();
}

void DebugEntry::ToggleButtonsImpl(bool enabled) {
    // Inactive children are included, so a hidden button is already in the right state when it is
    // shown.
    for (const Ref<Button>& button : object().GetComponentsInChildren<Button>(Inactive::Include))
        button->SetInteractable(enabled);
    SetEnabled(enabled);
}

void UserDebugEntry::AssignServices(IServiceLocator& serviceLocator) {
    DebugEntry::AssignServices(serviceLocator);
    mainController_ = serviceLocator.GetService<MainController>();
}

void UserDebugEntry::OnEnable() {
    DebugEntry::OnEnable();
    LocalUser* const current = mainController_->localUser().get();
    // Dropped first, so that enabling the row repeatedly without a user leaves one subscription,
    // not several.
    mainController_->UserReadyEvent.Unsubscribe(this);
    if (!current)
        mainController_->UserReadyEvent.Subscribe(this, [this](LocalUser& ready) { OnUserReady(&ready); });
    OnUserReady(current);
}

void UserDebugEntry::OnDestroy() {
    // Null when the row is destroyed before it was given services.
    if (mainController_) mainController_->UserReadyEvent.Unsubscribe(this);
}

void UserDebugEntry::OnUserReady(LocalUser* user) {
    if (!user) {
        ToggleButtons(false);
        return;
    }
    // Set before the two calls below, so overrides of IsAvailable and Refresh can read it.
    // DebugEntry::OnEnable has already called both once, possibly with user_ still null, so they
    // must cope with that too.
    user_ = user;
    ToggleButtons(true);
    Refresh();
}
