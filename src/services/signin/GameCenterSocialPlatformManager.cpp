/*
 * Connects the host's social user to the game's sign-in flow. An attempt starts a timer and asks
 * the host user; whichever answers first enters the inherited `OnAuthenticated`. The host user's
 * name, id and picture are copied into `localGameUser_`, whose uid then marks both the login node
 * and the saved user. That copy must therefore be made before either of them is filled in.
 */
#include "services/signin/GameCenterSocialPlatformManager.h"

#include "host/core/Log.h"
#include "host/graphics/Texture.h"
#include "host/platform/Device.h"
#include "host/platform/GameCenterBridge.h"
#include "host/platform/Platform.h"
#include "player/items/LocalUser.h"
#include "services/achievements/GameCenterRemoteAchievements.h"
#include "services/analytics/AnalyticsEventParameter.h"
#include "services/signin/ShowGameCenterUnavailableAction.h"

namespace {

constexpr Vec2i PlaceholderPictureSize{76, 76};

// Looked up afresh on each call, and null while no social service is active.
SocialLocalUser* HostUser() {
    SocialService* const social = Social::TryActive();
    return social ? &social->localUser() : nullptr;
}

} // namespace

GameCenterSocialPlatformManager::GameCenterSocialPlatformManager(
    Ref<IGameActionQueue> gameActionQueue, Ref<Corvantine::ICoroutineManager> coroutineManager,
    Ref<Corvantine::Serialization::INodeSerializer<std::string>> nodeSerializer)
    : gameActionQueue_(gameActionQueue),
      coroutineManager_(coroutineManager),
      nodeSerializer_(nodeSerializer) {
    // Both calls belong in this constructor: while a base constructor runs, virtual calls do not
    // reach this class's overrides, and its members do not exist yet. The achievements are set
    // first, so they are in place when the sign-in starts.
    remoteAchievements_ = CreateRemoteAchievements();
    OnInitialized();
}

std::optional<AnalyticsEventParameter> GameCenterSocialPlatformManager::analyticsEventParameter() const {
    return AnalyticsEventParameter::gameCenterLoggedIn;
}

bool GameCenterSocialPlatformManager::authenticated() const {
    const SocialLocalUser* const hostUser = HostUser();
    return hostUser && hostUser->authenticated();
}

std::optional<std::string> GameCenterSocialPlatformManager::GetPlatformId(const LocalUser& user) const {
    return user.appleId;
}

void GameCenterSocialPlatformManager::SetPlatformId(LocalUser& user) {
    user.appleId = localGameUser_->uid;
}

void GameCenterSocialPlatformManager::LoadUsers(const std::vector<std::string>& userIds,
                                                UsersCallback callback) {
    Social::Active().LoadUsers(userIds, std::move(callback));
}

// Success means only that the notice was queued, not that the player is signed in;
// `authenticated()` tells that. The error callback is never called.
void GameCenterSocialPlatformManager::Login(Callback onSuccess, ErrorCallback) {
    gameActionQueue_->EnqueueGameAction(
        std::make_shared<ShowGameCenterUnavailableAction>("GameLoginIOSLoginTip"));
    if (onSuccess) onSuccess();
}

void GameCenterSocialPlatformManager::Logout() {
    gameActionQueue_->EnqueueGameAction(
        std::make_shared<ShowGameCenterUnavailableAction>("GameLoginIOSLogoutTip"));
}

bool GameCenterSocialPlatformManager::isDifferentLocalUser() const {
    const SocialLocalUser* const hostUser = HostUser();
    // Compared as optionals, so a host user without an id always counts as different: an absent
    // value equals no string, whatever the uid holds.
    return !hostUser || std::optional(localGameUser_->uid) != hostUser->id();
}

void GameCenterSocialPlatformManager::Authenticate(Callback onSuccess, Callback onError) {
    SetFinishedAuthenticating(false);
    if (Platform::Get().device->facts().platform != RuntimePlatform::IOS || !HostUser()) {
        // Answers within this call, before any timer is started.
        return OnAuthenticated(false, onSuccess, onError);
    }
    isFriendsLoading_ = true;
    AuthenticateHostUser(std::move(onSuccess), std::move(onError));
}

void GameCenterSocialPlatformManager::RetryGameCenterAuthenticated(Callback onSuccess, Callback onError) {
    if (!HostUser()) return;
    AuthenticateHostUser(std::move(onSuccess), std::move(onError));
}

// The host user must exist; both callers check for it. The timer starts before the host is asked,
// because the host may answer within the call. In the other order, that answer would find no timer
// to stop, and a failure would follow the success 5 seconds later.
void GameCenterSocialPlatformManager::AuthenticateHostUser(Callback onSuccess, Callback onError) {
    StartTimeout(AUTHENTICATION_TIMEOUT,
                 [this, onSuccess, onError] { OnAuthenticated(false, onSuccess, onError); });
    // An answer after the time-out still counts: it enters the sign-in result again.
    HostUser()->Authenticate(std::function<void(bool)>(WhileAlive([this, onSuccess, onError](bool success) {
        // Without this, an answer after 2 seconds would be followed by the time-out's failure at
        // 5.
        timeout_.Stop();
        OnAuthenticated(success, onSuccess, onError);
    })));
}

void GameCenterSocialPlatformManager::StartTimeout(float seconds, Callback callback) {
    // Zero or less means no time limit: 5 starts the routine, 0 starts nothing and leaves
    // `timeout_` as it was.
    if (seconds > 0) timeout_ = coroutineManager_->StartCoroutine(Timeout(seconds, std::move(callback)));
}

// The callback is taken by value, so that it lives in the routine through the wait.
Routine GameCenterSocialPlatformManager::Timeout(float seconds, Callback callback) {
    co_await Seconds(seconds);
    callback();
}

void GameCenterSocialPlatformManager::GetAuthenticationToken(std::function<void(const std::string&)> callback,
                                                             bool) {
    GameCenterBridge* const bridge = Platform::Get().gameCenter.get();
    // The callback is still answered when the platform has no bridge, so the caller is not left
    // waiting.
    if (!bridge) return callback("");
    bridge->GetIdentityVerification(WhileAlive(callback));
}

LoginPtr GameCenterSocialPlatformManager::CreateLoginNodeImpl(const std::string& authenticationToken) {
    std::shared_ptr<GameCenterLoginNode> login;
    try {
        login = nodeSerializer_->Deserialize<GameCenterLoginNode>(authenticationToken);
    } catch (const Exception&) {
        // The token itself is never logged: it is the player's proof of identity.
        Log::Warning(
            "[GameCenterSocialPlatformManager.CreateLoginNodeImpl] The Game Center identity "
            "verification could not be read; the sign-in is dropped.");
        return nullptr;
    }
    // Set from the local user whatever the text held for it. The deserializer's result may be
    // null, and is then returned as it is.
    if (login) login->appleId = localGameUser_->uid;
    return login;
}

// Needs an active social service, since the host user is not checked here. An absent name or id
// becomes an empty string, and the friend list starts empty for the player just copied.
void GameCenterSocialPlatformManager::PopulateLocalGameUser() {
    SocialLocalUser& hostUser = *HostUser();
    localGameUser_->name = hostUser.userName().value_or("");
    localGameUser_->uid = hostUser.id().value_or("");
    localGameUser_->profileImage = ProfileImageOf(hostUser);
    for (GameUser& gameUser : localGameUser_->friends) gameUser.profileImage.reset();
    localGameUser_->friends.clear();
}

std::shared_ptr<Texture> GameCenterSocialPlatformManager::ProfileImageOf(SocialProfile& profile) const {
    std::shared_ptr<Texture> image = profile.image();
    // Only the size is compared. A 76 by 76 picture gives null even if it is the player's own,
    // while one of 128 by 128 is returned.
    return image && image->size() == PlaceholderPictureSize ? nullptr : image;
}

std::unique_ptr<IRemoteAchievements> GameCenterSocialPlatformManager::CreateRemoteAchievements() {
    return std::make_unique<GameCenterRemoteAchievements>();
}
