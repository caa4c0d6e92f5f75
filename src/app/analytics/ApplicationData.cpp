/*
 * Sends an event when the app goes to the background or comes back, and reports the name of the
 * player's level. The one component that stays subscribes to the main controller's initialization
 * event; each start-up then refreshes its services and renews the other two subscriptions. Events
 * are built at the moment of sending, so they show the match and the level of that time.
 */
#include "app/analytics/ApplicationData.h"

#include "app/MainController.h"
#include "app/analytics/AnalyticsDataUtils.h"
#include "app/analytics/ApplicationAnalyticsEventFactory.h"
#include "app/analytics/GameplayData.h"
#include "foundation/services/ServiceLocator.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/flow/LevelController.h"
#include "host/core/HostLocal.h"
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"
#include "player/items/LocalUser.h"
#include "services/analytics/AnalyticsSuite.h"

namespace {

constexpr std::string_view Collector = "ApplicationData";

constinit HostLocal<Ref<ApplicationData>> liveInstance;

const GameplayData* LevelBeingPlayed() {
    // Looked up for each event, so that no pointer to a level's data is kept across scenes.
    return World::Get().Find<GameplayData>().get();
}

} // namespace

Ref<ApplicationData> ApplicationData::instance() {
    return *liveInstance;
}

void ApplicationData::OnCreate() {
    // A duplicate returns before it takes the controller, so its OnDestroy finds mainController_
    // empty and has nothing to undo.
    if (instance()) return object().DestroyImmediately();
    object().KeepAcrossScenes();
    *liveInstance = this;
    mainController_ = MainController::instance();
    if (mainController_)
        mainController_->InitializationEvent.Subscribe(this, &ApplicationData::OnInitialization);
}

void ApplicationData::OnDestroy() {
    if (!mainController_) return;
    mainController_->InitializationEvent.Unsubscribe(this);
    mainController_->UserReadyEvent.Unsubscribe(this);
    mainController_->BackgroundedEvent.Unsubscribe(this);
}

void ApplicationData::AssignServices(IServiceLocator& serviceLocator) {
    analyticsSuite_ = serviceLocator.GetService<AnalyticsSuite>();
    levelController_ = serviceLocator.GetService<LevelController>();
}

void ApplicationData::OnInitialization(MainController& mainController) {
    // Comes before the subscriptions, so that no handler can run with the services of the earlier
    // start-up.
    AssignServices(mainController.serviceLocator());
    // The controller outlives every restart: one subscription each, however many start-ups there are.
    mainController.UserReadyEvent.Unsubscribe(this);
    mainController.BackgroundedEvent.Unsubscribe(this);
    mainController.UserReadyEvent.Subscribe(this, &ApplicationData::OnUserReady);
    mainController.BackgroundedEvent.Subscribe(this, &ApplicationData::OnBackgrounded);
}

void ApplicationData::OnUserReady(LocalUser&) {
    SendGameAttributeUpdate();
}

void ApplicationData::OnBackgrounded(bool isPaused) {
    // Coming back sends one event; going away sends the background event and then the attribute
    // update.
    if (!isPaused) {
        AnalyticsDataUtils::TrySend(analyticsSuite_, Collector, [] {
            return ApplicationAnalyticsEventFactory::CreateForegroundGame(LevelBeingPlayed());
        });
        return;
    }
    AnalyticsDataUtils::TrySend(analyticsSuite_, Collector, [] {
        return ApplicationAnalyticsEventFactory::CreateBackgroundGame(LevelBeingPlayed());
    });
    SendGameAttributeUpdate();
}

void ApplicationData::SendGameAttributeUpdate() {
    // The app can be paused after initialization but before the account arrives; there is no user
    // then, and the update is skipped.
    const Ref<LocalUser> user = mainController_ ? mainController_->localUser() : nullptr;
    if (!user) return;
    AnalyticsDataUtils::TrySend(analyticsSuite_, Collector, [&] {
        return ApplicationAnalyticsEventFactory::CreateGameAttributeUpdate(*user, CurrentLevelName());
    });
}

std::string ApplicationData::CurrentLevelName() const {
    // Asks the level controller and not the match in the world, so a name can be given outside a
    // level too.
    const Ref<LevelDescription> level = levelController_ ? levelController_->GetLevel() : nullptr;
    return level ? std::string(level->displayName) : "";
}
