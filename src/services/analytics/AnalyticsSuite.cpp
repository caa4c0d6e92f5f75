/*
 * Filters events and hands them to the platforms, and keeps the player's analytics id in the
 * preferences. `Send` asks the settings, adds the client version, lets the listeners add theirs
 * and ends in `SendUnmodified`, which reaches the platforms. `Start` gives the platforms their id,
 * and `SwitchAccount` replaces it in them and in the preferences.
 */
#include "services/analytics/AnalyticsSuite.h"

#include "host/Application.h"
#include "host/core/Guid.h"
#include "host/core/Random.h"
#include "services/analytics/AnalyticsEventSettingsDescription.h"
#include "shell/settings/Prefs.h"

AnalyticsSuite::AnalyticsSuite(Platforms platforms)
    : platforms_(std::move(platforms)), applicationVersion_(Application::Get().version) {}

std::string AnalyticsSuite::analyticsId() const {
    return Prefs::GetString(PrefName::AnalyticsId).value_or("");
}

void AnalyticsSuite::Start() {
    // Remembered before the id is drawn, as afterwards a new player could not be told from an old
    // one.
    const bool isNewPlayer = analyticsId().empty();
    // The id ends up in the save file, which a seeded run has to repeat.
    if (isNewPlayer) Prefs::SetString(PrefName::AnalyticsId, Guid::Draw(Random::Get()));
    // Reads the id again, as it may just have been drawn. The platforms have to be started before
    // `newPlayer` goes to them below.
    for (const auto& platform : platforms_) platform->Start(analyticsId());
    if (!isNewPlayer) return;

    AnalyticsEvent event(AnalyticsEventName::newPlayer);
    event.analyticsSuite = this;
    SendUnmodified(event);
}

void AnalyticsSuite::Stop() {
    for (const auto& platform : platforms_) platform->Stop();
}

void AnalyticsSuite::SetContext(std::shared_ptr<IRequirementContext> requirementContext,
                                Ref<const AnalyticsEventSettingsDescription> settingsDescription) {
    requirementContext_ = std::move(requirementContext);
    settingsDescription_ = settingsDescription;
    // Stays true from then on, even if later settings are null, and lets `RenewSettings` know that
    // filtering has begun.
    if (settingsDescription) hasHadSettings_ = true;
}

void AnalyticsSuite::RenewSettings(Ref<const AnalyticsEventSettingsDescription> settingsDescription) {
    // Until `SetContext` brings a new context, a matching rule goes by its `isDisabled` alone.
    requirementContext_ = nullptr;
    if (hasHadSettings_) settingsDescription_ = settingsDescription;
}

void AnalyticsSuite::Send(AnalyticsEvent event) {
    // A refused event stops here, so the listeners are not called for it.
    if (!IsEnabled(event)) return;
    event.AddParam(AnalyticsEventParameter::clientVersion, applicationVersion_);
    AnalyticsEventSendingEvent.Raise(event);
    // Filters again, as the settings may name what has just been added.
    SendUnmodified(event);
}

void AnalyticsSuite::SendUnmodified(const AnalyticsEvent& event) {
    if (!IsEnabled(event)) return;
    for (const auto& platform : platforms_) platform->Send(event);
}

void AnalyticsSuite::SwitchAccount(const std::string& userId) {
    requirementContext_ = nullptr;
    for (const auto& platform : platforms_) platform->SwitchAccount(userId);
    // Written last: while the platforms switch, `analyticsId` still gives the old id.
    Prefs::SetString(PrefName::AnalyticsId, userId);
}

void AnalyticsSuite::SwitchToNewAccount() {
    SwitchAccount(Guid::New());
}

void AnalyticsSuite::OnApplicationPause() {
    for (const auto& platform : platforms_) platform->OnApplicationPause();
}

void AnalyticsSuite::OnApplicationResume() {
    for (const auto& platform : platforms_) platform->OnApplicationResume();
}

bool AnalyticsSuite::IsEnabled(const AnalyticsEvent& event) const {
    return !settingsDescription_ ||
           settingsDescription_->IsAnalyticsEventEnabled(event, requirementContext_.get());
}
