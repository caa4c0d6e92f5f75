/*
 * Ties the game's user to the accounts the player is signed in to on social platforms. The user
 * and the platforms' sign-ins arrive independently, so the private state records what is still
 * awaited, what the service has answered and which sign-ins were already handled. Public queries
 * read that state, while the private methods move a login through it.
 */
#pragma once

#include <map>
#include <set>

#include "foundation/actions/IGameActionQueue.h"
#include "player/account/IAccountManager.h"
#include "player/account/IAccountService.h"
#include "player/account/RemoteAchievementsWrapper.h"
#include "player/user/IUserManager.h"

// Only a shared_ptr to this type is named below, so those who include this header need not see its
// definition.
class AccountGameAction;

/// AccountManagerLogins.cpp holds what happens to a sign-in.
class AccountManager final : public Tracked, public IAccountManager {
public:
    AccountManager(Ref<IAccountService> accountService, Ref<IUserManager> userManager,
                   SocialPlatformManagers socialPlatforms, Ref<IGameActionQueue> gameActionQueue);

    Ref<LocalUser> localUser() const override;
    void TryGetAccount(const std::string& analyticsId, AccountCallback onSuccess,
                       ErrorCallback onError) override;

    const SocialPlatformManagers& socialPlatforms() const override { return socialPlatforms_; }
    Ref<ISocialPlatformManager> FindSocialPlatform(SocialPlatform platform) const override;
    IRemoteAchievements& remoteAchievements() override { return remoteAchievements_; }

    bool isAccountBackedUp() const override;
    bool IsAuthenticating() const override;
    bool IsFindingLinkedAccount() const override { return !platformsFindingLinkedAccount_.empty(); }

    const OtherAccountResultNode* GetOtherAcccount(const LoginPtr& login) const override;
    bool IsLinkedToOtherAccount(const LoginPtr& login) const override;
    bool IsVerified(const LoginPtr& login) const override;

    void ReAuthenticate() override;
    void TryLinkAccount(const LoginPtr& login, Callback onSuccess, ErrorCallback onError) override;
    void SwitchToOtherAccount(const LoginPtr& login, Callback onSuccess, ErrorCallback onError) override;
    void TryStoreAccountAuthAndLogout(const LoginPtr& login) override;
    void CreateNewUser() override;
    void Destroy() override;

private:
    // A sign-in together with the service's answer about which account it belongs to.
    struct VerifiedLogin {
        LoginPtr login;
        OtherAccountResultNode account;
    };

    void OnAccountArrived(bool isSandbox, std::shared_ptr<LocalUser> user, const AccountCallback& onSuccess);

    void OnAuthentication(bool success, const LoginPtr& login);
    void OnLinkedAccountFound(const LoginPtr& login, const OtherAccountResultNode& account);
    void OnLogout(SocialPlatform platform);

    /// Queues the choice that a login calls for or, when it calls for none, links it. With no login given it
    /// looks at each platform's own.
    void ValidateAccount(const LoginPtr& login, bool isUserInitiated);
    // Returns the first choice of kind Action that one of the logins calls for, or null. The body
    // is in AccountManagerLogins.cpp, so only code there can use it.
    template <class Action>
    std::shared_ptr<AccountGameAction> FindChoice(const std::vector<LoginPtr>& logins,
                                                  bool (AccountManager::*callsForIt)(const LoginPtr&)
                                                      const) const;
    void TryAutoLinkAccount(const LoginPtr& login);
    void LinkAccount(const LoginPtr& login, Callback onSuccess, ErrorCallback onError);
    void OnLinkAccount(const LoginPtr& login, const std::string& error, const Callback& onSuccess,
                       const ErrorCallback& onError);

    /// True from the second time it is asked about a platform id, until that platform logs out.
    bool IsProcessed(const ILoginNode& login);
    bool IsAuthenticatedAndLinked(SocialPlatform platform) const;
    bool IsLinkedToOtherIdentity(const LoginPtr& login) const;
    void TryLogout(SocialPlatform platform) const;

    /// Wraps a callback so that an answer which comes after this manager has gone is dropped.
    template <class Handler>
    auto WhileAlive(Handler handler) {
        // The lifetime is tested when the answer comes, not when the request is made. The generic
        // parameters let one wrapper fit callbacks of different signatures.
        return [lifetime = lifetime(), handler](const auto&... answer) {
            if (lifetime.isAlive()) handler(answer...);
        };
    }

    Ref<IAccountService> accountService_;
    Ref<IUserManager> userManager_;
    SocialPlatformManagers socialPlatforms_;
    Ref<IGameActionQueue> gameActionQueue_;
    // Has to stay below socialPlatforms_: members are initialized in the order of their
    // declaration, and the constructor builds this one from that member, the parameter having been
    // moved from by then.
    RemoteAchievementsWrapper remoteAchievements_;
    // Empty until OnAccountArrived. Sign-ins are held back until it is set.
    std::shared_ptr<LocalUser> localUser_;

    // Holds at most one entry for a login, as a new answer replaces the earlier one.
    std::vector<VerifiedLogin> loginNodes_;
    // The platform id last handled on each platform, which keeps automatic linking and prompting
    // from repeating. Logging out removes the entry.
    std::map<SocialPlatform, std::optional<std::string>> processedLogins_;
    // Platforms with a link request under way. Both callers of LinkAccount look here first, so a
    // platform has one such request at a time.
    std::multiset<SocialPlatform> currentlyLinkingStack_;
    // Counts searches, not platforms: two sign-ins on one platform put it here twice, and each
    // answer takes one out.
    std::multiset<SocialPlatform> platformsFindingLinkedAccount_;

    /// Logins that came before the user did.
    std::vector<LoginPtr> pendingLoginNodes_;
};
