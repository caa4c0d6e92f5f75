/*
 * Brings the sign-in adapter to life and answers the base class's sign-in steps from it. The
 * constructor starts a routine that activates the adapter, and OnActivated stores it in adapter_
 * and triggers the first Authenticate. From there the base class takes over and calls back into
 * PopulateLocalGameUser, GetAuthenticationToken and CreateLoginNodeImpl, in that order. adapter_
 * is null until activation succeeds, so the methods that can run earlier test it first.
 */
#include "services/signin/GooglePlayGameServicesSocialPlatformManager.h"

#include "player/items/LocalUser.h"
#include "services/achievements/GooglePlayGameServicesRemoteAchievements.h"
#include "services/analytics/AnalyticsEventParameter.h"
#include "shell/settings/AppRun.h"

GooglePlayGameServicesSocialPlatformManager::GooglePlayGameServicesSocialPlatformManager(
    std::string serverClientId, Ref<Corvantine::ICoroutineManager> coroutineManager)
    : serverClientId_(std::move(serverClientId)),
      coroutineManager_(coroutineManager),
      silentAuthenticate_(!AppRun::Get().isFirstLaunch) {
    // Made here and not in the base constructor, where a virtual call would not yet reach this
    // class's override.
    remoteAchievements_ = CreateRemoteAchievements();
    coroutineManager_->StartCoroutine(WaitOneFrameAndActivate());
}

std::optional<AnalyticsEventParameter> GooglePlayGameServicesSocialPlatformManager::analyticsEventParameter()
    const {
    return AnalyticsEventParameter::googlePlayLoggedIn;
}

Routine GooglePlayGameServicesSocialPlatformManager::WaitOneFrameAndActivate() {
    co_await NextFrame();
    DroidkinGooglePlayGameSocialPlatform::Activate(
        serverClientId_, WhileAlive([this](bool success) { OnActivated(success); }), coroutineManager_);
}

void GooglePlayGameServicesSocialPlatformManager::OnActivated(bool success) {
    isActivating_ = false;
    if (!success) return;
    // The cast gives null when the active platform is of another type, and Authenticate then
    // reports failure.
    adapter_ = dynamic_cast<DroidkinGooglePlayGameSocialPlatform*>(Social::TryActive());
    SetIsAvailable(true);
    // Starts a sign-in, so adapter_ has to be set before it: otherwise Authenticate would take its
    // no-adapter branch.
    OnInitialized();
}

std::optional<std::string> GooglePlayGameServicesSocialPlatformManager::GetPlatformId(
    const LocalUser& user) const {
    return user.googleId;
}

void GooglePlayGameServicesSocialPlatformManager::SetPlatformId(LocalUser& user) {
    user.googleId = localGameUser_->uid;
}

void GooglePlayGameServicesSocialPlatformManager::LoadUsers(const std::vector<std::string>& userIds,
                                                            UsersCallback callback) {
    Social::Active().LoadUsers(userIds, std::move(callback));
}

void GooglePlayGameServicesSocialPlatformManager::Logout() {
    // With an adapter, the shared state is reset and LogoutEvent raised only once the adapter has
    // answered; without one, both happen within this call.
    if (!adapter_) return SocialPlatformManager::Logout();
    adapter_->Logout(WhileAlive([this] { SocialPlatformManager::Logout(); }));
}

bool GooglePlayGameServicesSocialPlatformManager::isDifferentLocalUser() const {
    // Without an adapter there is no host player to compare, so the answer is false. A host player
    // without an id differs from any uid, even an empty one.
    return adapter_ && adapter_->localUser().id() != std::optional(localGameUser_->uid);
}

void GooglePlayGameServicesSocialPlatformManager::Authenticate(Callback onSuccess, Callback onError) {
    SetFinishedAuthenticating(false);
    isFriendsLoading_ = true;
    if (!adapter_) return OnAuthenticated(false, onSuccess, onError);
    // Reads the flag and clears it in one step: if it starts true, the first call passes true and
    // the second false. A call that returned above for want of an adapter has not used it up.
    const bool silent = std::exchange(silentAuthenticate_, false);
    adapter_->Authenticate(WhileAlive([this, onSuccess, onError](bool success) {
                               OnAuthenticated(success, onSuccess, onError);
                           }),
                           silent);
}

void GooglePlayGameServicesSocialPlatformManager::GetAuthenticationToken(
    std::function<void(const std::string&)> callback, bool) {
    callback(adapter_ ? adapter_->GetAuthenticationToken() : "");
}

LoginPtr GooglePlayGameServicesSocialPlatformManager::CreateLoginNodeImpl(
    const std::string& authenticationToken) {
    auto login = std::make_shared<GooglePlayLoginNode>();
    login->authCode = authenticationToken;
    // The uid is the one that PopulateLocalGameUser copied, so that has to run before the token is
    // asked for.
    login->googleId = localGameUser_->uid;
    return login;
}

void GooglePlayGameServicesSocialPlatformManager::PopulateLocalGameUser() {
    // adapter_ is used unchecked: the base class calls this after a successful sign-in, which
    // Authenticate reports only through the adapter.
    DroidkinSocialLocalUser& hostUser = adapter_->localUser();
    localGameUser_->name = hostUser.userName().value_or("");
    localGameUser_->uid = hostUser.id().value_or("");
    localGameUser_->profileImage = hostUser.image();
    // When the same player signs in again the record is reused, and OnLoadedUsers appends to it;
    // without this, old friends would be listed twice.
    localGameUser_->friends.clear();
}

std::unique_ptr<IRemoteAchievements> GooglePlayGameServicesSocialPlatformManager::CreateRemoteAchievements() {
    return std::make_unique<GooglePlayGameServicesRemoteAchievements>();
}
