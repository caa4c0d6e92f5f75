#pragma once

#include "foundation/Names.h"
#include "host/scene/Component.h"
#include "shell/menus/WebServiceRequestInterfaces.h"

class Label;

/// Stands in front of the game while the server cannot be reached, and holds the game still. The player may
/// try again, at first after 2 seconds and then after twice as long each time, up to a minute. It closes
/// itself when a request gets through.
class OfflineReloadMenu final : public Component {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/OfflineReloadMenu";

    // In real seconds, which go on while the game stands still.
    static constexpr float INITIAL_WAIT_DURATION = 2;
    static constexpr float MAX_WAIT_DURATION = 60;

    static void Describe(TypeBuilder<OfflineReloadMenu>& type);

    /// Opens the menu, unless one is open already.
    static void TryCreate(IAssetManager& assetManager, Ref<IWebServiceRequestEvents> webServiceRequestManager,
                          Ref<IWebServiceRequestResumer> mainController);

    /// Shown while the player may try again.
    Ref<SceneObject> enabledTryButton;

    /// Shown for the wait after a try, with `waitDurationText` counting down the whole seconds that are left.
    Ref<SceneObject> disabledTryButton;
    Ref<Label> waitDurationText;

    /// Listens for the first request that gets through.
    void Inject(Ref<IWebServiceRequestEvents> webServiceRequestManager,
                Ref<IWebServiceRequestResumer> mainController);

    /// Resumes the requests, and makes the player wait before the next try.
    void OnTryAgainClick();

    /// Closes the menu.
    void OnRequestCompleted();

    /// 0 before the first try.
    float waitDuration() const { return waitDuration_; }

    /// Real seconds since the host started.
    double previousTryTime() const { return previousTryTime_; }

    void Check() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Listen();
    void StopListening();

    Ref<IWebServiceRequestEvents> webServiceRequestManager_;
    Ref<IWebServiceRequestResumer> mainController_;
    double previousTryTime_ = 0;
    float waitDuration_ = 0;
    float previousTimeScale_ = 1;
};
