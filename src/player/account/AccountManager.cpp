/*
 * Obtains the player's user, keeps it, and connects the social platforms to it. The constructor
 * subscribes to each platform, and a sign-in that comes before the user waits until
 * OnAccountArrived replays it. Destroy undoes the subscriptions.
 */
#include "player/account/AccountManager.h"

#include <algorithm>

#include "player/items/LocalUser.h"
#include "shell/settings/Prefs.h"

AccountManager::AccountManager(Ref<IAccountService> accountService, Ref<IUserManager> userManager,
                               SocialPlatformManagers socialPlatforms, Ref<IGameActionQueue> gameActionQueue)
    : accountService_(accountService),
      userManager_(userManager),
      socialPlatforms_(std::move(socialPlatforms)),
      gameActionQueue_(gameActionQueue),
      remoteAchievements_(socialPlatforms_) {
    for (const auto& platform : socialPlatforms_) {
        platform->AuthenticationEvent.Subscribe(this, &AccountManager::OnAuthentication);
        platform->LogoutEvent.Subscribe(this, &AccountManager::OnLogout);
    }
}

Ref<LocalUser> AccountManager::localUser() const {
    return localUser_.get();
}

void AccountManager::TryGetAccount(const std::string& analyticsId, AccountCallback onSuccess,
                                   ErrorCallback onError) {
    const auto onUser = [this, onSuccess](bool isSandbox, const std::shared_ptr<LocalUser>& user) {
        OnAccountArrived(isSandbox, user, onSuccess);
    };
    // Only the success path touches this manager, so only that callback is wrapped.
    userManager_->GetOrCreateUser(analyticsId, WhileAlive(onUser), std::move(onError));
}

void AccountManager::OnAccountArrived(bool isSandbox, std::shared_ptr<LocalUser> user,
                                      const AccountCallback& onSuccess) {
    // Stored before the callback runs, so that localUser() already answers inside it. The `user`
    // parameter keeps the object alive even if the callback destroys this manager.
    localUser_ = user;
    Prefs::SetLastUserId(user->userId);

    // The caller may restart the app, which destroys this manager.
    const Ref<AccountManager> self = this;
    if (onSuccess) onSuccess(isSandbox, *user);
    if (!self) return;

    // Taken out as a whole, so that no login is replayed twice.
    const std::vector<LoginPtr> pending = std::exchange(pendingLoginNodes_, {});
    // With no sign-in waiting, the platforms' present logins are checked instead.
    if (pending.empty()) ValidateAccount(nullptr, false);
    for (const LoginPtr& login : pending) OnAuthentication(true, login);
}

Ref<ISocialPlatformManager> AccountManager::FindSocialPlatform(SocialPlatform platform) const {
    const auto found = std::ranges::find(socialPlatforms_, platform, &ISocialPlatformManager::name);
    return found == socialPlatforms_.end() ? nullptr : *found;
}

bool AccountManager::isAccountBackedUp() const {
    return localUser_ && std::ranges::any_of(socialPlatforms_, [this](const auto& platform) {
               return platform->IsLinked(*localUser_);
           });
}

bool AccountManager::IsAuthenticating() const {
    // With no platforms at all this gives false, as all_of holds for an empty list.
    return !std::ranges::all_of(socialPlatforms_, &ISocialPlatformManager::finishedAuthenticating);
}

void AccountManager::ReAuthenticate() {
    for (const auto& platform : socialPlatforms_) platform->ReAuthenticate();
}

void AccountManager::CreateNewUser() {
    // Deleted before the event, so that its listeners find the old session token already dealt
    // with.
    Prefs::TryDeleteSessionToken();
    NewAccountEvent.Raise();
}

void AccountManager::Destroy() {
    for (const auto& platform : socialPlatforms_) {
        if (!platform) continue;
        // Unsubscribed first, so that a platform that raises an event while being destroyed does
        // not call back into this manager.
        platform->AuthenticationEvent.Unsubscribe(this);
        platform->LogoutEvent.Unsubscribe(this);
        platform->Destroy();
    }
}
