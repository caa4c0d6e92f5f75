/*
 * Runs the app's start-up and its restarts. OnStart builds the lasting services and begins a
 * coroutine that updates the asset bundles; the end of that update leads to StartWhenReady, which
 * starts the main controller. A restart loads the loading scene again and, once it is in, tears
 * the controller down, registers services anew and enters the same coroutine. The isRestarting
 * flag in AppRun spans that stretch and keeps a second restart out.
 */
#include "app/launch/AppLauncher.h"

#include "app/MainController.h"
#include "app/launch/LoadingProgressTasks.h"
#include "foundation/routines/RuntimeCoroutineManager.h"
#include "foundation/runtime/AsyncLoadingProgressTask.h"
#include "foundation/runtime/ThreadDispatcher.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/time/GameDateTime.h"
#include "host/Application.h"
#include "host/assets/AssetLibrary.h"
#include "host/core/HostLocal.h"
#include "host/core/Log.h"
#include "host/scene/World.h"
#include "services/analytics/AnalyticsPlatforms.h"
#include "services/analytics/AnalyticsSuite.h"
#include "shell/assets/AssetManager.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/settings/GameConstants.h"
#include "shell/settings/Prefs.h"
#include "shell/views/ViewManager.h"

namespace {

// The loading bar: where each stretch begins, its share, and the least that it moves in a second.
constexpr float BundlesWeight = 0.15f;
// The bundles fill the bar from 0 to 0.15. The base then moves to 0.3, the user's share ends at
// 0.3 + 0.45 = 0.75, and the scene takes the bar from 0.8 to 1.
constexpr float UserBase = 0.3f;
constexpr float UserWeight = 0.45f;
constexpr float SceneBase = 0.8f;
constexpr float MinProgressRate = 0.1f;

constinit HostLocal<Ref<AppLauncher>> liveLauncher;

} // namespace

AppLauncher::AppLauncher() = default;
AppLauncher::~AppLauncher() = default;

Ref<AppLauncher> AppLauncher::instance() {
    return *liveLauncher;
}

void AppLauncher::OnApplicationLoaded() {
    AppRun::Get().playTime.Start();
    RefreshQualityLevel();
    AudioPlayer::ResetPrefsCache();
    // Read before the next line clears the stored flag. The copy in AppRun keeps the answer for
    // the rest of the process.
    AppRun::Get().isFirstLaunch = Prefs::IsFirstLaunch();
    Prefs::SetIsFirstLaunch(false);
    ThreadDispatcher::Create();

    Application& application = Application::Get();
    application.LowMemory.Subscribe(Lifetime::Endless(), [] {
        Log::Warning("[AppLauncher.OnLowMemory] The system is running out of memory.");
        AssetLibrary::Get().RequestUnloadUnused();
    });
    application.Quitting.Subscribe(Lifetime::Endless(), [] { AppRun::Get().isQuitting = true; });
}

Ref<Corvantine::Time::IGameDateTime> AppLauncher::gameDateTime() const {
    return gameDateTime_.get();
}

void AppLauncher::RestartApp() {
    // The exchange sets the flag and returns its former value, so a second call during a restart
    // ends here and neither raises RestartEvent nor subscribes again.
    if (std::exchange(AppRun::Get().isRestarting, true)) return;
    RestartEvent.Raise();
    // Null from here until LoadOrUpdateAssetBundles makes another, so an OnLoadScene call in
    // between does nothing.
    loadingProgress_.reset();
    mainController_->SetRunning(false);
    // Subscribed before the load is requested, so the handler is in place however soon the scene
    // arrives.
    World::Get().SceneLoaded.Subscribe(this, &AppLauncher::OnSceneLoadedForRestart);
    // The scene's objects hold it once it has loaded, so only the last restart's handle is kept; one kept at
    // every restart would add up.
    std::exchange(restartLoad_,
                  AssetLibrary::Get().LoadBuiltInScene(GameConstants::APPLICATION_LOADING_SCENE))
        .Release();
}

void AppLauncher::Quit() {
    AudioPlayer::StopAll();
    Application::Get().Quit();
}

void AppLauncher::OnLoadScene(const std::shared_ptr<IAssetRequest>& request) {
    if (!loadingProgress_) return;
    loadingProgress_->SetBaseProgress(SceneBase);
    // The share is 1 - 0.8 = 0.2. The minimum rate is 0, so this stretch has no least speed,
    // unlike the two before it.
    loadingProgress_->AddTask(std::make_unique<AsyncLoadingProgressTask>(request, 1 - SceneBase, 0));
}

void AppLauncher::OnCreate() {
    // The first launcher created stays across scenes. A later one, such as a copy brought in by a
    // reloaded scene, destroys its own object and leaves liveLauncher as it was.
    if (instance()) return object().DestroyImmediately();
    object().KeepAcrossScenes();
    *liveLauncher = this;
}

void AppLauncher::OnStart() {
    if (!Prefs::HasSetGameQuality()) Prefs::SetGameQuality(GetDefaultGameQuality());
    // Started in another scene, the launcher builds no services, and mainController_ stays unset.
    if (World::Get().activeScene().name() != GameConstants::APPLICATION_LOADING_SCENE) return;
    InitializeApp();
    StartRoutine(LoadOrUpdateAssetBundles());
}

void AppLauncher::OnApplicationPause(bool isPaused) {
    Stopwatch& playTime = AppRun::Get().playTime;
    isPaused ? playTime.Stop() : playTime.Start();
    // Null until InitializeApp has run, though play time is counted from OnApplicationLoaded on.
    if (analyticsSuite_)
        isPaused ? analyticsSuite_->OnApplicationPause() : analyticsSuite_->OnApplicationResume();
}

void AppLauncher::InitializeApp() {
    mainController_ = World::Get().Find<MainController>();
    coroutineManager_ = object().AddComponent<Corvantine::RuntimeCoroutineManager>();
    gameDateTime_ = std::make_unique<Corvantine::Time::GameDateTime>();
    analyticsSuite_ =
        std::make_unique<AnalyticsSuite>(CreateAnalyticsPlatforms(coroutineManager_.As<ICoroutineManager>()));
    analyticsSuite_->Start();
    assetManager_ = Corvantine::AssetManagement::CreateCatalogAssetManager();
    // Subscribed once, since the asset manager outlives restarts. The stored cause stays until the
    // next LoadOrUpdateAssetBundles clears it.
    assetManager_->LoadFailedEvent.Subscribe(this, [this](LoadFailedCause cause) { loadFailure_ = cause; });
    RegisterServices();
}

// Runs at start-up and once in each restart. The new locator starts empty, so the lasting services
// are registered again beside the new view manager, and the main controller is then pointed at the
// new locator.
void AppLauncher::RegisterServices() {
    serviceLocator_ = std::make_unique<Corvantine::ServiceLocator>();
    viewManager_ = std::make_unique<ViewManager>();
    viewManager_->AssignServices(*serviceLocator_);
    for (const Ref<Tracked>& service : std::initializer_list<Ref<Tracked>>{
             this, mainController_, coroutineManager_, gameDateTime_.get(), analyticsSuite_.get(),
             assetManager_.get(), viewManager_.get()}) {
        serviceLocator_->Register(service);
    }
    mainController_->SetServiceLocator(*serviceLocator_);
}

Routine AppLauncher::LoadOrUpdateAssetBundles() {
    co_await NextFrame();
    loadingProgress_ = std::make_unique<LoadingProgress>();
    loadFailure_.reset();
    // Without an update no bundle task is added, and StartWhenReady moves the bar straight to 0.3.
    if (!assetManager_->canUpdateAssetBundles()) {
        StartWhenReady();
        co_return;
    }

    loadingProgress_->AddTask(std::make_unique<AssetBundlesLoadingProgressTask>(
        assetManager_.get(), BundlesWeight, MinProgressRate));
    // After a failed update the launcher is still subscribed. Without this line a restart would
    // subscribe it twice, and one success would run StartWhenReady twice.
    assetManager_->LoadCompletedEvent.Unsubscribe(this);
    assetManager_->LoadCompletedEvent.Subscribe(this, &AppLauncher::OnLoadCompleted);
    Routine update = assetManager_->LoadOrUpdateAssetBundles();
    co_await update;
}

void AppLauncher::OnLoadCompleted(bool success) {
    // Returns with the subscription kept, so a later success of the same asset manager still
    // starts the app.
    if (!success) return LoadingFailedEvent.Raise(LoadFailedCause::Other);
    assetManager_->LoadCompletedEvent.Unsubscribe(this);
    StartWhenReady();
}

Task<> AppLauncher::StartWhenReady() {
    loadingProgress_->SetBaseProgress(UserBase);
    ReadyEvent.Raise();
    const Task<> start = mainController_->StartApp();
    co_await start;

    // The account may have been refused at once.
    if (AppRun::Get().isRestarting) co_return;
    // A restart begun during StartApp has already set running to false and dropped
    // loadingProgress_. Without the check above, this line would switch the controller on again
    // and the next would use a null pointer.
    mainController_->SetRunning(true);
    loadingProgress_->AddTask(
        std::make_unique<MainControllerLoadingProgressTask>(*mainController_, UserWeight, MinProgressRate));
}

void AppLauncher::OnSceneLoadedForRestart(Scene& scene) {
    // The event also reports other scenes; they are passed over and the subscription stays.
    if (scene.name() != GameConstants::APPLICATION_LOADING_SCENE) return;
    World::Get().SceneLoaded.Unsubscribe(this);

    // A view that outlives its scene would otherwise stay up, with nobody left to close it.
    for (const Ref<View>& view : std::vector(viewManager_->allViews)) {
        // The loop walks a copy, so a change to allViews while views are destroyed can't upset it.
        // The check skips views that have gone in the meantime.
        if (view) view->object().DestroyImmediately();
    }
    // Comes before RegisterServices, which destroys the locator and the view manager that the
    // controller has been using.
    mainController_->Teardown();
    RegisterServices();
    // Cleared before the coroutine begins, because StartWhenReady gives up after StartApp while
    // the flag is set.
    AppRun::Get().isRestarting = false;
    StartRoutine(LoadOrUpdateAssetBundles());
}
