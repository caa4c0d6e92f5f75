#pragma once

#include "player/account/IAccountManager.h"

class AnalyticsEvent;
class AnalyticsSuite;

/// Reports links, switches and restores of the account, and adds the player's balances to every event.
class AccountAnalyticsManager final : public Tracked {
public:
    /// The preference that remembers a switch across the restart that follows it.
    static constexpr std::string_view ACCOUNT_RESTORE_EVENT_KEY = "pendingRestore";

    AccountAnalyticsManager(Ref<IAccountManager> accountManager, Ref<AnalyticsSuite> analyticsSuite);

    /// Stops listening.
    void Destroy();

private:
    void OnAnalyticsEventSending(AnalyticsEvent& event);
    void OnLinked();
    void OnSwitchAccount(const LoginPtr& nextLogin, const SwitchAccountResultNode& result, bool isBackedUp);
    void OnAuthenticated(LocalUser& user, const LoginPtr& login);

    Ref<IAccountManager> accountManager_;
    Ref<AnalyticsSuite> analyticsSuite_;
};
