#pragma once

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"

class IDebugService;
class LocalUser;
class MainController;
class ViewManager;

/// One row of the debug menu. Its buttons take presses only while it is available, and no entry ever is: the
/// menu is a developer's, and stays closed to players. A test calls the handler that a button is bound to.
class DebugEntry : public Component, public IServiceConsumer {
public:
    void AssignServices(IServiceLocator& serviceLocator) override;

    /// Enabled, it asks whether the entry is available; disabled, it switches the entry off either way.
    void ToggleButtons(bool enabled);

    void CloseDebugMenu();

protected:
    void OnEnable() override;

    /// Shows what the entry is about. Called whenever it is enabled.
    virtual void Refresh() {}

    virtual bool IsAvailable() const { return false; }

    /// Every button on the entry's object and below it, and the entry itself, are switched to match.
    virtual void ToggleButtonsImpl(bool enabled);

    Ref<IServiceLocator> serviceLocator_;
    Ref<IDebugService> debugService_;
    Ref<ViewManager> viewManager_;
};

/// An entry about the player's record: it waits for the live user, and is switched off until there is one.
class UserDebugEntry : public DebugEntry {
public:
    void AssignServices(IServiceLocator& serviceLocator) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

    /// With none while the main controller has no user yet.
    virtual void OnUserReady(LocalUser* user);

    Ref<LocalUser> user_;
    Ref<MainController> mainController_;
};
