#pragma once

#include <memory>
#include <vector>

#include "host/core/Event.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/IAnalyticsPlatform.h"

class AnalyticsEventSettingsDescription;
class IRequirementContext;

/// The road of every analytics event: past the settings' filter and the listeners, to each platform. There is
/// one for the whole run, across restarts.
class AnalyticsSuite final : public Tracked {
public:
    using Platforms = std::vector<std::unique_ptr<IAnalyticsPlatform>>;

    explicit AnalyticsSuite(Platforms platforms);

    /// Lets listeners add parameters of their own.
    Event<AnalyticsEvent&> AnalyticsEventSendingEvent;

    /// Empty before the very first `Start`.
    std::string analyticsId() const;

    /// The first start after an install makes the id and sends `newPlayer`.
    void Start();
    void Stop();

    /// Without settings every event passes; without a context their requirements are not asked.
    void SetContext(std::shared_ptr<IRequirementContext> requirementContext,
                    Ref<const AnalyticsEventSettingsDescription> settingsDescription);

    /// A restart builds the descriptions anew. Settings given before go on in the new copy, without a context
    /// until the next user arrives; before the first settings, every event still passes.
    void RenewSettings(Ref<const AnalyticsEventSettingsDescription> settingsDescription);

    void Send(AnalyticsEvent event);

    /// Without the client version and the listeners' parameters.
    void SendUnmodified(const AnalyticsEvent& event);

    void SwitchAccount(const std::string& userId);
    void SwitchToNewAccount();

    void OnApplicationPause();
    void OnApplicationResume();

private:
    bool IsEnabled(const AnalyticsEvent& event) const;

    Platforms platforms_;
    std::string applicationVersion_;
    std::shared_ptr<IRequirementContext> requirementContext_;
    Ref<const AnalyticsEventSettingsDescription> settingsDescription_;
    bool hasHadSettings_ = false;
};
