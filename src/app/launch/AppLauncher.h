#pragma once

#include <memory>
#include <optional>

#include "foundation/Names.h"
#include "foundation/assets/IAssetManager.h"
#include "host/assets/AssetHandle.h"
#include "host/core/Task.h"
#include "host/scene/Component.h"
#include "shell/settings/AppRun.h"
#include "shell/settings/GameQuality.h"

class AnalyticsSuite;
class LoadingProgress;
class MainController;
class Scene;
class ViewManager;

namespace Corvantine {
class ServiceLocator;
namespace Time {
class GameDateTime;
class IGameDateTime;
} // namespace Time
namespace AssetManagement {
class AssetManager;
}
} // namespace Corvantine

/// The first thing that runs, and the owner of what lasts for the whole process. It brings the bundles up to
/// date, hands over to the `MainController`, and restarts or quits the app.
class AppLauncher final : public Component {
public:
    using LoadFailedCause = Corvantine::AssetManagement::LoadFailedCause;

    AppLauncher();
    ~AppLauncher() override;

    static Ref<AppLauncher> instance();

    /// Runs once a process, between the first scene's creation steps and its start steps.
    static void OnApplicationLoaded();

    static bool isFirstLaunch() { return AppRun::Get().isFirstLaunch; }
    static bool isQuitting() { return AppRun::Get().isQuitting; }

    /// Seconds spent in the foreground.
    static double gameTime() { return AppRun::Get().playTime.elapsedSeconds(); }

    static void RefreshQualityLevel() { ApplyStoredGameQuality(); }
    static GameQuality GetDefaultGameQuality() { return AndroidGameQuality::GetDefaultGameQuality(); }

    /// The bundles are ready, and the main controller is about to start.
    Event<> ReadyEvent;
    Event<> RestartEvent;
    Event<LoadFailedCause> LoadingFailedEvent;

    Ref<Corvantine::Time::IGameDateTime> gameDateTime() const;

    /// Null while a restart is on its way back to the loading scene.
    const LoadingProgress* loadingProgress() const { return loadingProgress_.get(); }

    /// Why the bundle update stopped, if it did. Unlike the event, it covers every failure.
    std::optional<LoadFailedCause> loadFailure() const { return loadFailure_; }

    /// Goes back to the loading scene, and builds every service of the main controller anew.
    void RestartApp();
    void Quit();

    /// Gives the last stretch of the loading bar to the main menu's load.
    void OnLoadScene(const std::shared_ptr<IAssetRequest>& request);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool isPaused) override;

    void InitializeApp();
    void RegisterServices();
    Routine LoadOrUpdateAssetBundles();
    void OnLoadCompleted(bool success);
    Task<> StartWhenReady();
    void OnSceneLoadedForRestart(Scene& scene);

    Ref<MainController> mainController_;
    Ref<Component> coroutineManager_;
    std::unique_ptr<Corvantine::Time::GameDateTime> gameDateTime_;
    std::unique_ptr<AnalyticsSuite> analyticsSuite_;
    std::unique_ptr<Corvantine::AssetManagement::AssetManager> assetManager_;

    // A restart makes these anew.
    std::unique_ptr<Corvantine::ServiceLocator> serviceLocator_;
    std::unique_ptr<ViewManager> viewManager_;
    std::unique_ptr<LoadingProgress> loadingProgress_;
    std::optional<LoadFailedCause> loadFailure_;
    AssetHandle<Scene> restartLoad_;
};
