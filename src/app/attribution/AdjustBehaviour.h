#pragma once

#include <optional>

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/platform/AttributionService.h"
#include "host/scene/Component.h"

class AdManager;
class AnalyticsSuite;
class MainController;

/// Starts the attribution service once a run, reports the campaign that it finds for this install as an
/// analytics event, and tells it of ads watched to their end and of ads clicked. A sandbox account's ads are
/// not told. It lives as long as the process.
///
/// It reports only while ready: from the launcher's ready event, once the main controller has given it the
/// analytics suite, until the next restart.
class AdjustBehaviour final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<AdjustBehaviour>&) {}

    AdjustBehaviour();
    ~AdjustBehaviour() override;

    static Ref<AdjustBehaviour> instance();

    bool isReady() const { return isAppLauncherReady_ && analyticsSuite_; }

    /// The newest attribution that is still to be reported.
    const std::optional<Attribution>& newAttribution() const { return newAttribution_; }

    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void EnableWhenReady() { SetEnabled(isReady()); }
    void StartService();
    void OnMainControllerInitialized(MainController& mainController);
    void OnAppLauncherReady();
    void OnAppLauncherRestart();
    void OnAdViewed(bool completed);
    void OnAdClicked();
    void TrackEvent(const std::string& eventToken) const;
    void ReportAttribution(const Attribution& attribution) const;

    std::optional<Attribution> newAttribution_;
    Ref<MainController> mainController_;
    Ref<AdManager> adManager_;
    Ref<AnalyticsSuite> analyticsSuite_;
    bool isAppLauncherReady_ = false;
};
