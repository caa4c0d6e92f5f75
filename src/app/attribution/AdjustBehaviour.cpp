/*
 * Connects the platform's attribution service with the game's analytics and ads. The service's
 * callback only stores its result; `OnUpdate` sends it once the component is enabled, which takes
 * both the launcher's ready event and the analytics suite, in either order. Ad events take a
 * shorter way, straight to `TrackEvent`, whether the component is enabled or not. One instance is
 * kept across scenes, and it moves its ad subscriptions to the new ad manager each time the main
 * controller initializes.
 */
#include "app/attribution/AdjustBehaviour.h"

#include "app/GameServices.h"
#include "app/MainController.h"
#include "app/attribution/AdjustEventToken.h"
#include "app/launch/AppLauncher.h"
#include "host/core/HostLocal.h"
#include "host/platform/Platform.h"
#include "host/scene/SceneObject.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsSuite.h"
#include "shell/settings/GameConstants.h"

namespace {

constinit HostLocal<Ref<AdjustBehaviour>> liveBehaviour;

} // namespace

AdjustBehaviour::AdjustBehaviour() = default;
AdjustBehaviour::~AdjustBehaviour() = default;

Ref<AdjustBehaviour> AdjustBehaviour::instance() {
    return *liveBehaviour;
}

void AdjustBehaviour::AssignServices(IServiceLocator& serviceLocator) {
    analyticsSuite_ = serviceLocator.GetService<AnalyticsSuite>();
}

void AdjustBehaviour::OnCreate() {
    // The loading scene comes again with every restart, and with it another of these.
    if (instance()) return object().DestroyImmediately();
    // Only the first instance gets this far, so the service is started and the events are
    // subscribed to once.
    object().KeepAcrossScenes();
    *liveBehaviour = this;
    // The launcher has not reported ready to this object yet, so this call disables it.
    EnableWhenReady();

    mainController_ = MainController::instance();
    if (const Ref<AppLauncher> launcher = AppLauncher::instance()) {
        launcher->ReadyEvent.Subscribe(this, &AdjustBehaviour::OnAppLauncherReady);
        launcher->RestartEvent.Subscribe(this, &AdjustBehaviour::OnAppLauncherRestart);
    }
    StartService();
    if (mainController_)
        mainController_->InitializationEvent.Subscribe(this, &AdjustBehaviour::OnMainControllerInitialized);
}

void AdjustBehaviour::StartService() {
    AttributionService* const service = Platform::Get().attribution.get();
    // A platform without an attribution service is a normal case: nothing starts, and `TrackEvent`
    // does nothing either.
    if (!service) return;
    AttributionConfig config;
    config.appToken = GameConstants::ATTRIBUTION_APP_TOKEN();
    config.environment = AttributionConfig::Environment::Production;
    config.logLevel = AttributionConfig::LogLevel::Assertions;
    config.opensDeferredDeepLinks = false;
    // The service may call at any time; the work waits for the next frame.
    config.onAttributionChanged = [self = Ref(this)](const Attribution& attribution) {
        // A result that arrives before the last one was reported replaces it.
        if (self) self->newAttribution_ = attribution;
    };
    service->Start(std::move(config));
}

void AdjustBehaviour::OnUpdate() {
    if (!newAttribution_) return;
    // The slot is emptied before the report, so one attribution is not sent again on the next
    // frame.
    const Attribution attribution = *std::exchange(newAttribution_, std::nullopt);
    ReportAttribution(attribution);
}

void AdjustBehaviour::ReportAttribution(const Attribution& attribution) const {
    using enum AnalyticsEventParameter;
    AnalyticsEvent event(AnalyticsEventName::adjustAttribution);
    event.AddParam(adjAttrNetwork, attribution.network)
        .AddParam(adjAttrTrackerName, attribution.trackerName)
        .AddParam(adjAttrTrackerToken, attribution.trackerToken)
        .AddParam(adjAttrAdid, attribution.advertisingId);
    // Uses the suite without a check: `OnUpdate` leads here only while the component is enabled,
    // and `isReady` requires the suite.
    analyticsSuite_->SendUnmodified(event);
}

void AdjustBehaviour::OnDestroy() {
    // A surplus instance destroyed in `OnCreate` must not clear the reference to the live one.
    if (instance() == this) *liveBehaviour = nullptr;
    if (const Ref<AppLauncher> launcher = AppLauncher::instance()) {
        launcher->ReadyEvent.Unsubscribe(this);
        launcher->RestartEvent.Unsubscribe(this);
    }
    if (mainController_) {
        mainController_->InitializationEvent.Unsubscribe(this);
        if (adManager_) {
            adManager_->AdViewedEvent.Unsubscribe(this);
            adManager_->AdClickedEvent.Unsubscribe(this);
        }
    }
    mainController_ = nullptr;
}

void AdjustBehaviour::OnMainControllerInitialized(MainController& mainController) {
    // Each start of the game makes its own ad manager; one that is heard already is not heard twice.
    if (adManager_) {
        adManager_->AdViewedEvent.Unsubscribe(this);
        adManager_->AdClickedEvent.Unsubscribe(this);
    }
    // Replaced only after the old manager was unsubscribed from. It may be null, and then no ads
    // are heard.
    adManager_ = mainController.services().adManager;
    if (adManager_) {
        adManager_->AdViewedEvent.Subscribe(this, &AdjustBehaviour::OnAdViewed);
        adManager_->AdClickedEvent.Subscribe(this, &AdjustBehaviour::OnAdClicked);
    }
    // Must come before `EnableWhenReady`, which checks the suite that this sets. If the launcher
    // was ready first, the component becomes enabled here.
    AssignServices(mainController.serviceLocator());
    EnableWhenReady();
}

void AdjustBehaviour::OnAppLauncherReady() {
    isAppLauncherReady_ = true;
    EnableWhenReady();
}

void AdjustBehaviour::OnAppLauncherRestart() {
    // Stops the reports until the next ready event; an attribution still waiting is kept for then.
    isAppLauncherReady_ = false;
    EnableWhenReady();
}

void AdjustBehaviour::OnAdViewed(bool completed) {
    // An ad closed before its end is not told.
    if (completed) TrackEvent(AdjustEventToken::AD_VIEW());
}

void AdjustBehaviour::OnAdClicked() {
    TrackEvent(AdjustEventToken::AD_CLICK());
}

void AdjustBehaviour::TrackEvent(const std::string& eventToken) const {
    // The service and the analytics switch are looked up for each event, so a change of account
    // takes effect with the next ad.
    AttributionService* const service = Platform::Get().attribution.get();
    if (service && mainController_ && !mainController_->ShouldDisableAnalytics())
        service->TrackEvent(eventToken);
}
