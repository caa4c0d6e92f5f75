/*
 * Turns account events into analytics events, and adds the balances of coins, lives and stars to
 * what passes through the suite's `Send`. A switch is reported in two steps: `OnSwitchAccount`
 * sends it and stores the sign-in to expect as JSON in a preference, and `OnAuthenticated` reports
 * the restore once a sign-in equals that record. The constructor subscribes to the account manager
 * and to the suite, and `Destroy` takes both back.
 */
#include "services/analytics/AccountAnalyticsManager.h"

#include "foundation/json/Json.h"
#include "host/platform/Platform.h"
#include "host/platform/Preferences.h"
#include "player/items/ItemIdConstants.h"
#include "player/items/LocalUser.h"
#include "services/analytics/AnalyticsSuite.h"
#include "services/analytics/AnalyticsUtils.h"

using namespace Corvantine::JsonText;

namespace {

/// The sign-in that completes a switch, and the account that it should find.
struct RestoreAccountData {
    std::string platform;
    std::string platformId;
    std::string analyticsId;

    static RestoreAccountData Of(const ILoginNode& login, const std::optional<std::string>& analyticsId) {
        // An absent id becomes empty text, so a record stored without one still equals a sign-in
        // that lacks it too.
        return {EnumName(login.socialPlatform()), login.platformId().value_or(""), analyticsId.value_or("")};
    }

    /// Whatever cannot be read stays empty, and no platform has an empty name.
    static RestoreAccountData FromJson(std::string_view json) {
        const JsonValue parsed = Json::Deserialize(json);
        // The lambda keeps a pointer into `parsed`, so `parsed` has to live until the last field
        // is read. For JSON that is no object the pointer is null, and all three fields come out
        // empty.
        const auto field = [object = parsed.As<JsonObject>()](std::string_view key) {
            const JsonValue* const value = object ? object->Find(key) : nullptr;
            return value && value->As<std::string>() ? *value->As<std::string>() : "";
        };
        return {field("platform"), field("platformId"), field("analyticsId")};
    }

    std::string ToJson() const {
        return Json::Serialize(
            JsonObject{{"platform", platform}, {"platformId", platformId}, {"analyticsId", analyticsId}});
    }

    // All three fields must agree: the expected platform account with another analytics id is not
    // the restore that was waited for.
    bool operator==(const RestoreAccountData&) const = default;
};

} // namespace

AccountAnalyticsManager::AccountAnalyticsManager(Ref<IAccountManager> accountManager,
                                                 Ref<AnalyticsSuite> analyticsSuite)
    : accountManager_(accountManager), analyticsSuite_(analyticsSuite) {
    accountManager_->AuthenticatedWithSocialPlatformEvent.Subscribe(
        this, &AccountAnalyticsManager::OnAuthenticated);
    accountManager_->SwitchAccountEvent.Subscribe(this, &AccountAnalyticsManager::OnSwitchAccount);
    accountManager_->LinkedWithSocialPlatformEvent.Subscribe(this, &AccountAnalyticsManager::OnLinked);
    analyticsSuite_->AnalyticsEventSendingEvent.Subscribe(this,
                                                          &AccountAnalyticsManager::OnAnalyticsEventSending);
}

void AccountAnalyticsManager::Destroy() {
    // The two references are tested apart, so that a null suite does not leave the account
    // manager's events subscribed.
    if (analyticsSuite_) analyticsSuite_->AnalyticsEventSendingEvent.Unsubscribe(this);
    if (!accountManager_) return;
    accountManager_->AuthenticatedWithSocialPlatformEvent.Unsubscribe(this);
    accountManager_->SwitchAccountEvent.Unsubscribe(this);
    accountManager_->LinkedWithSocialPlatformEvent.Unsubscribe(this);
}

void AccountAnalyticsManager::OnAnalyticsEventSending(AnalyticsEvent& event) {
    using enum AnalyticsEventParameter;
    const Ref<LocalUser> user = accountManager_->localUser();
    // Without a user there is no balance to read, and the event goes on without these parameters
    // rather than with zeros.
    if (!user) return;
    event.AddParam(balanceCoins, AnalyticsUtils::GetBalance(*user, ItemIdConstants::COIN_CURRENCY_ID))
        .AddParam(balanceLives, AnalyticsUtils::GetBalance(*user, ItemIdConstants::LIFE_CURRENCY_ID))
        .AddParam(balanceStars, AnalyticsUtils::GetBalance(*user, ItemIdConstants::STAR_CURRENCY_ID));
}

void AccountAnalyticsManager::OnLinked() {
    AnalyticsEvent event(AnalyticsEventName::gameAccountLinked);
    // Reports the sign-in state of each platform that has a parameter of its own, not just of the
    // one that was linked.
    for (const Ref<ISocialPlatformManager>& manager : accountManager_->socialPlatforms()) {
        if (const auto parameter = manager->analyticsEventParameter())
            event.AddParam(*parameter, manager->isAuthenticated());
    }
    analyticsSuite_->Send(std::move(event));
}

void AccountAnalyticsManager::OnSwitchAccount(const LoginPtr& nextLogin,
                                              const SwitchAccountResultNode& result, bool isBackedUp) {
    using enum AnalyticsEventParameter;
    // `orphaned` is the inverse of `isBackedUp`: a backed-up account gives false. A missing
    // analytics id is sent as null, so its key is still there.
    analyticsSuite_->Send(
        AnalyticsEvent(AnalyticsEventName::gameAccountSwitch)
            .AddParam(accountSwitched, nextLogin->socialPlatform())
            .AddParam(orphaned, !isBackedUp)
            .AddParam(userIDSwitch, result.analyticsId ? JsonValue(*result.analyticsId) : nullptr));
    // There is one record under one key, so a second switch before the matching sign-in replaces
    // the first.
    Platform::Get().preferences->SetString(ACCOUNT_RESTORE_EVENT_KEY,
                                           RestoreAccountData::Of(*nextLogin, result.analyticsId).ToJson());
}

void AccountAnalyticsManager::OnAuthenticated(LocalUser& user, const LoginPtr& login) {
    Preferences& preferences = *Platform::Get().preferences;
    const auto pending =
        RestoreAccountData::FromJson(preferences.GetString(ACCOUNT_RESTORE_EVENT_KEY).value_or(""));
    // An absent record has an empty platform and so equals no sign-in. One that does not match
    // leaves the record in place for the next sign-in to be compared with.
    if (pending != RestoreAccountData::Of(*login, user.analyticsId)) return;

    analyticsSuite_->Send(AnalyticsEvent(AnalyticsEventName::gameAccountRestore)
                              .AddParam(AnalyticsEventParameter::accountRestored, pending.platform));
    // Without this the next sign-in to the same account would be reported as a restore again.
    preferences.Delete(ACCOUNT_RESTORE_EVENT_KEY);
}
