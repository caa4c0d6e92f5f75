#pragma once

#include "player/account/ISocialPlatformManager.h"
#include "player/account/ServerResultNodes.h"

/// Holds the live user, and keeps the account in step with the player's social sign-ins.
class IAccountManager {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    using AccountCallback = std::function<void(bool isSandbox, LocalUser& localUser)>;

    virtual ~IAccountManager() = default;

    Event<LocalUser&, const LoginPtr&> AuthenticatedWithSocialPlatformEvent;
    Event<const LoginPtr&> LinkedWithSocialPlatformEvent;
    Event<const LoginPtr&> AccountVerifiedEvent;

    /// The flag says whether the account being left is backed up.
    Event<const LoginPtr&, const SwitchAccountResultNode&, bool> SwitchAccountEvent;

    // The app restarts on these two.
    Event<> NewAccountEvent;
    Event<const SwitchAccountResultNode&> AccountSelectedEvent;

    /// Empty until `TryGetAccount` has succeeded.
    virtual Ref<LocalUser> localUser() const = 0;
    virtual void TryGetAccount(const std::string& analyticsId, AccountCallback onSuccess,
                               ErrorCallback onError) = 0;

    virtual const SocialPlatformManagers& socialPlatforms() const = 0;
    virtual Ref<ISocialPlatformManager> FindSocialPlatform(SocialPlatform platform) const = 0;
    virtual IRemoteAchievements& remoteAchievements() = 0;

    /// Linked with some platform.
    virtual bool isAccountBackedUp() const = 0;
    virtual bool IsAuthenticating() const = 0;
    virtual bool IsFindingLinkedAccount() const = 0;

    /// The account service's answer about a login, or null.
    virtual const OtherAccountResultNode* GetOtherAcccount(const LoginPtr& login) const = 0;
    virtual bool IsLinkedToOtherAccount(const LoginPtr& login) const = 0;

    /// It is linked to this account already, or the account service has answered about it.
    virtual bool IsVerified(const LoginPtr& login) const = 0;

    virtual void ReAuthenticate() = 0;
    virtual void TryLinkAccount(const LoginPtr& login, Callback onSuccess, ErrorCallback onError) = 0;
    virtual void SwitchToOtherAccount(const LoginPtr& login, Callback onSuccess, ErrorCallback onError) = 0;
    virtual void TryStoreAccountAuthAndLogout(const LoginPtr& login) = 0;
    virtual void CreateNewUser() = 0;

    /// Stops listening to the platform managers, and destroys them.
    virtual void Destroy() = 0;
};
