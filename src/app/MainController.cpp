/*
 * Takes the game from start-up to the main menu and holds what lasts from one restart to the next.
 * `StartApp` builds a fresh `GameServices`, then asks for the account; `OnAccountArrived` hands
 * the user to the services and queues the main menu, while `OnAccountError` restarts or shows a
 * menu. `Teardown` drops the services and the user, but leaves the count of account errors. Pauses
 * and scene loads can arrive between these steps, so their handlers check what exists.
 */
#include "app/MainController.h"

#include "app/GameServices.h"
#include "app/launch/AppLauncher.h"
#include "app/menus/SaveDataCorruptionMenu.h"
#include "foundation/actions/GameActionQueue.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/time/GameDateTime.h"
#include "host/Application.h"
#include "host/core/HostLocal.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"
#include "host/scene/World.h"
#include "player/account/IAccountManager.h"
#include "player/account/ServerResultNodes.h"
#include "player/items/LocalUser.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsEventSettingsDescription.h"
#include "services/analytics/AnalyticsSuite.h"
#include "services/analytics/performance/GamePerformanceAnalytics.h"
#include "services/web/WebServiceRequestManager.h"
#include "shell/menus/OfflineReloadMenu.h"
#include "shell/scenes/LoadSceneGameAction.h"
#include "shell/settings/GameConstants.h"
#include "shell/settings/Prefs.h"

namespace {

constinit HostLocal<Ref<MainController>> liveController;

} // namespace

void MainController::Describe(TypeBuilder<MainController>& type) {
    type.Field("dialogueViewPrefab", &MainController::dialogueViewPrefab)
        .Field("genericMessageOverlayPrefab", &MainController::genericMessageOverlayPrefab);
}

MainController::MainController() = default;
MainController::~MainController() = default;

Ref<MainController> MainController::instance() {
    return *liveController;
}

// For callers that run while the services exist. Code that may run before `Initialize` or after
// `Teardown` tests `services_` itself.
GameServices& MainController::services() const {
    return *Ref(services_.get());
}

GameQuality MainController::GetGameQuality() const {
    return static_cast<GameQuality>(Application::Get().qualityLevel);
}

Task<> MainController::StartApp() {
    const Task<> initialization = Initialize();
    co_await initialization;
    // The account manager exists only once `Build` is done. The outcome comes through one of the
    // callbacks, so the end of this task does not mean that a user is there.
    services_->accountManager->TryGetAccount(services_->analyticsSuite->analyticsId(),
                                             std::bind_front(&MainController::OnAccountArrived, this),
                                             std::bind_front(&MainController::OnAccountError, this));
}

Task<> MainController::Initialize() {
    sceneLoaded_ = World::Get().SceneLoaded.Subscribe(this, &MainController::OnSceneLoaded);
    // Stored before the wait, so that `Teardown` can destroy a half-built set and a pause during
    // the build sees the services made so far.
    services_ = std::make_unique<GameServices>(*this);
    const Task<> building = services_->Build();
    co_await building;
    if (const Ref<WebServiceRequestManager> requests = services_->webServiceRequestManager)
        requests->ConnectivityErrorEvent.Subscribe(this, &MainController::OnConnectivityError);
    // Raised after the whole build, so listeners find each service in place, though not yet a
    // user.
    InitializationEvent.Raise(*this);
}

void MainController::Teardown() {
    World::Get().SceneLoaded.Unsubscribe(std::exchange(sceneLoaded_, Subscription::None));
    services_.reset();
    // Otherwise the next `Build` would take the old user for the current one when it sets up the
    // tutorials.
    localUser_ = nullptr;
}

void MainController::RestartApp() {
    AppLauncher::instance()->RestartApp();
}

void MainController::RestartAppWithNewAccount() {
    // The switch must come before the restart, because `StartApp` asks for the account with the
    // suite's analytics id. The suite is the launcher's, so the change survives the teardown.
    services().analyticsSuite->SwitchToNewAccount();
    RestartApp();
}

void MainController::RestartAppWithSelectedAccount(const SwitchAccountResultNode& account) {
    services().analyticsSuite->SwitchAccount(account.analyticsId.value_or(""));
    RestartApp();
}

void MainController::LoadMainMenu(std::function<void()> callback) {
    // The handler has to end its own subscription, whose handle exists only after `Subscribe`
    // returns; the shared pointer lets it read the handle later.
    const auto subscription = std::make_shared<Subscription>();
    *subscription = World::Get().SceneLoaded.Subscribe(this, [subscription, callback](Scene& scene) {
        if (scene.name() != GameConstants::MAIN_MENU_SCENE) return;
        // Unsubscribes before the callback, so the callback runs once, even if it leads to another
        // load of the main menu.
        World::Get().SceneLoaded.Unsubscribe(*subscription);
        if (callback) callback();
    });
    // During start-up `OnAccountArrived` queues the main menu itself, so this call only waits for
    // it; a second action would load the scene twice.
    if (World::Get().activeScene().name() == GameConstants::APPLICATION_LOADING_SCENE) return;

    // As a game action, since a scene that is loaded any other way never gets its services.
    services().gameActionQueue->EnqueueGameActionAtFront(
        std::make_shared<LoadSceneGameAction>(std::string(GameConstants::MAIN_MENU_SCENE)));
}

void MainController::TryResumeWebServiceRequestManager() {
    const Ref<WebServiceRequestManager> requests = services_ ? services_->webServiceRequestManager : nullptr;
    if (requests && !requests->enabled()) requests->Resume();
}

void MainController::OnConnectivityError(WebServiceRequest&) {
    GameServices& game = services();
    OfflineReloadMenu::TryCreate(*game.assetManager, game.webServiceRequestManager, this);
}

void MainController::OnSceneLoaded(Scene& scene) {
    if (scene.name() == GameConstants::MAIN_MENU_SCENE) TryResumeWebServiceRequestManager();
}

void MainController::StartLoadLevelStopwatch() {
    // Clears the time of the previous load, so the stopwatch counts this one alone.
    loadLevelStopwatch_ = {};
    loadLevelStopwatch_.Start();
}

void MainController::OnCreate() {
    // A second controller, as when its scene is loaded again, destroys itself before it can
    // replace the live one.
    if (instance()) return object().DestroyImmediately();
    object().KeepAcrossScenes();
    *liveController = this;
}

void MainController::OnUpdate() {
    // While `isRunning_` is set, the services must be fully built: both are used below without a
    // check.
    if (!isRunning_) return;
    services_->gameActionQueue->Update();
    services_->gamePerformanceService->Update();
}

void MainController::OnApplicationPause(bool isPaused) {
    // Raised for each notification, repeats included, while the steps below run only on a change.
    // From the foreground, true, true, false raises the event three times but tells the ad manager
    // once of each direction.
    BackgroundedEvent.Raise(isPaused);
    if (std::exchange(appBackgrounded_, isPaused) == isPaused) return;

    // The app may go to the background at any point of start-up or of a restart: each step takes only what
    // is there by then.
    AdManager* const adManager = services_ ? services_->adManager.get() : nullptr;
    if (isPaused) {
        // The clock is taken from the launcher, not from the services, so the time of leaving is
        // also stored while no services exist.
        const Ref<AppLauncher> launcher = AppLauncher::instance();
        if (const Ref<Corvantine::Time::IGameDateTime> clock =
                launcher ? launcher->gameDateTime() : nullptr) {
            Prefs::SetDateTime(PrefName::LastBackgroundTime, DateTime::DeviceNowUtc());
            clock->Invalidate();
        }
        if (adManager) adManager->OnApplicationBackground();
        return;
    }
    if (adManager) adManager->OnApplicationForeground();
    if (services_ && services_->accountManager) services_->accountManager->ReAuthenticate();
}

void MainController::OnAccountArrived(bool isSandbox, LocalUser& localUser) {
    GameServices& game = services();
    isSandbox_ = isSandbox;
    // A success clears the count, so the next failure is treated as a first one again.
    accountErrorCount_ = 0;
    // Restarts before the user is stored or announced, so nothing has begun to work with this
    // account.
    if (game.assetManager->canUpdateAssetBundles()) return RestartApp();
    if (isSandbox) game.analyticsSuite->Stop();

    localUser_ = &localUser;
    game.gameDateTime->SetTimeOffset(localUser.timeOffset);
    game.analyticsSuite->SetContext(
        localUser.GetDefaultRequirementContext(),
        game.descriptionDatabase->FindDescription<AnalyticsEventSettingsDescription>());
    game.adManager->localUser = &localUser;
    // Comes after the user, the clock's offset and the analytics context are set, so that
    // listeners can rely on all three.
    UserReadyEvent.Raise(localUser);
    game.analyticsSuite->Send(AnalyticsEvent(AnalyticsEventName::gameLaunchSuccess));

    const auto load = std::make_shared<LoadSceneGameAction>(std::string(GameConstants::MAIN_MENU_SCENE));
    // Subscribed before the action is queued, so its start cannot be missed.
    load->StartEvent.Subscribe(AppLauncher::instance().get(), &AppLauncher::OnLoadScene);
    game.gameActionQueue->EnqueueGameActionAtFront(load);
}

void MainController::OnAccountError(const std::string& message) {
    // The first error finds 0, leaves 1 and restarts; the next finds 1 and opens the menu. When
    // asset bundles can be updated, the restart comes first and the count is not touched.
    if (services().assetManager->canUpdateAssetBundles() || accountErrorCount_++ == 0) return RestartApp();
    SaveDataCorruptionMenu::Create(*services().assetManager, message, *serviceLocator_);
}
