#pragma once

#include <functional>
#include <memory>

#include "foundation/Names.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/time/Stopwatch.h"
#include "host/core/AssetReference.h"
#include "host/core/Task.h"
#include "host/scene/Component.h"
#include "player/account/IMainController.h"
#include "shell/menus/WebServiceRequestInterfaces.h"
#include "shell/settings/GameQuality.h"

class GameServices;
class Template;
struct SwitchAccountResultNode;
class Scene;
class WebServiceRequest;

/// Builds the game's services, gets the player's account and loads the main menu; from then on it drives the
/// game action queue and relays pauses. It outlives every restart, and its services do not.
class MainController final : public Component, public IMainController, public IWebServiceRequestResumer {
public:
    static void Describe(TypeBuilder<MainController>& type);

    MainController();
    ~MainController() override;

    static Ref<MainController> instance();

    AssetReference<Template> dialogueViewPrefab;
    AssetReference<Template> genericMessageOverlayPrefab;

    /// Every service is built; there is no user yet.
    Event<MainController&> InitializationEvent;

    Corvantine::ServiceLocator& serviceLocator() const { return *serviceLocator_; }
    void SetServiceLocator(Corvantine::ServiceLocator& serviceLocator) { serviceLocator_ = &serviceLocator; }

    /// Throws before `Initialize` and after `Teardown`.
    GameServices& services() const;

    /// Empty until the account has arrived.
    const Ref<LocalUser>& localUser() const { return localUser_; }

    bool isSandbox() const { return isSandbox_; }
    bool ShouldDisableAnalytics() const { return isSandbox_; }
    GameQuality GetGameQuality() const;

    /// Ends once the account has been asked for, ahead of the answer.
    Task<> StartApp();
    Task<> Initialize();

    /// Switches the per-frame step. Pauses are heard either way.
    void SetRunning(bool isRunning) { isRunning_ = isRunning; }

    /// Releases everything that `Initialize` made.
    void Teardown();

    void RestartApp();
    void RestartAppWithNewAccount();
    void RestartAppWithSelectedAccount(const SwitchAccountResultNode& account);

    /// Calls back once the main menu has loaded. During start-up it only waits for that.
    void LoadMainMenu(std::function<void()> callback);

    void StartLoadLevelStopwatch();
    void StopLoadLevelStopwatch() { loadLevelStopwatch_.Stop(); }

    /// In seconds.
    float GetLoadLevelTime() const { return static_cast<float>(loadLevelStopwatch_.elapsedSeconds()); }

    /// Sets the requests to the server going again after they paused themselves.
    void TryResumeWebServiceRequestManager() override;

    /// The server could not be reached twice in a row: the player is asked to try again.
    void OnConnectivityError(WebServiceRequest& request);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override { Teardown(); }

    void OnSceneLoaded(Scene& scene);
    void OnAccountArrived(bool isSandbox, LocalUser& localUser);
    void OnAccountError(const std::string& message);

    Ref<Corvantine::ServiceLocator> serviceLocator_;
    std::unique_ptr<GameServices> services_;
    Ref<LocalUser> localUser_;
    Stopwatch loadLevelStopwatch_;
    Subscription sceneLoaded_ = Subscription::None;

    /// Since the last account that arrived, across restarts.
    int accountErrorCount_ = 0;

    bool isSandbox_ = false;
    bool isRunning_ = false;
    bool appBackgrounded_ = false;
};
