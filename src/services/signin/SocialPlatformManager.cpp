/*
 * Carries a sign-in from the platform's yes or no to a login record. Login calls the platform's
 * Authenticate, which ends in OnAuthenticated; success fills localGameUser_, starts the loads and
 * asks for a token, and OnAuthenticationToken turns that into loginNode_ or signs out again. Both
 * outcomes set the finished flag before they raise an event or run a callback, so listeners find
 * the state settled.
 */
#include "services/signin/SocialPlatformManager.h"

#include "player/items/LocalUser.h"

std::vector<std::string> SocialPlatformManager::GetFriendIds() const {
    std::vector<std::string> ids;
    for (const GameUser& gameUser : localGameUser_->friends) ids.push_back(gameUser.uid);
    return ids;
}

void SocialPlatformManager::Login(Callback onSuccess, ErrorCallback onError) {
    // Authenticate's error callback carries no text, so this wrapper supplies it and absorbs an
    // empty onError.
    Authenticate(std::move(onSuccess), [onError] {
        if (onError) onError("Unknown Error");
    });
}

void SocialPlatformManager::Logout() {
    authenticated_ = false;
    SetFinishedAuthenticating(true);
    // Replaced and not set to null, because other methods read it unchecked. Pointers obtained
    // earlier from localGameUser() end here.
    localGameUser_ = std::make_unique<LocalGameUser>();
    isFriendsLoaded_ = false;
    LogoutEvent.Raise(name());
}

bool SocialPlatformManager::IsLinked(const LocalUser& user) const {
    return !GetPlatformId(user).value_or("").empty();
}

bool SocialPlatformManager::IsAuthenticatedAndLinked(const LocalUser& user) const {
    const std::string platformId = GetPlatformId(user).value_or("");
    // Without the emptiness test, a user with no platform id would match a platform player whose
    // uid is empty.
    return authenticated() && !platformId.empty() && platformId == localGameUser_->uid;
}

void SocialPlatformManager::LoadUsers(const std::vector<std::string>&, UsersCallback) {}

void SocialPlatformManager::DeleteGifts(const std::vector<Gift>&) {}

void SocialPlatformManager::OnAuthenticated(bool success, const Callback& onSuccess,
                                            const Callback& onError) {
    if (success) {
        OnAuthenticatedSuccess(onSuccess, onError);
    } else {
        OnAuthenticatedFailure(onError);
    }
}

void SocialPlatformManager::OnAuthenticatedFailure(const Callback& onError) {
    // `authenticated` stays as it was: a player signed in before may still be.
    OnFriendsLoaded(false);
    loginNode_ = nullptr;
    SetFinishedAuthenticating(true);
    AuthenticationEvent.Raise(false, nullptr);
    if (onError) onError();
}

void SocialPlatformManager::OnAuthenticatedSuccess(Callback onSuccess, Callback onError) {
    const bool isFirst = localGameUser_->uid.empty();
    // Both flags must be taken before PopulateLocalGameUser overwrites the uid. With uid "A" and
    // host player "B", the player is different and not first, so the record is replaced and
    // achievements load again; with "A" and "A" neither happens.
    const bool isDifferent = isDifferentLocalUser();
    if (isDifferent && !isFirst) localGameUser_ = std::make_unique<LocalGameUser>();
    PopulateLocalGameUser();

    // A second sign-in of the same player keeps the achievements that the first one loaded.
    if ((isDifferent || isFirst) && remoteAchievements_) {
        // An earlier player's load may still be pending with its subscription in place; dropping
        // it keeps this manager subscribed once. Subscribing comes before loading so that an
        // immediate answer is not missed.
        remoteAchievements_->achievementsLoaded.Unsubscribe(this);
        remoteAchievements_->achievementsLoaded.Subscribe(
            this, [this](bool loaded, IRemoteAchievements&) { OnRemoteAchievementsLoaded(loaded); });
        remoteAchievements_->LoadAchievements(localGameUser_->uid);
    }

    // Set before the loads, because OnFriendsLoaded counts a success only while authenticated()
    // holds.
    authenticated_ = true;
    LoadFriends();
    LoadLeaderboards();
    GetAuthenticationToken(WhileAlive([this, onSuccess, onError](const std::string& token) {
                               OnAuthenticationToken(token, onSuccess, onError);
                           }),
                           false);
}

void SocialPlatformManager::OnAuthenticationToken(const std::string& token, const Callback& onSuccess,
                                                  const Callback& onError) {
    const LoginPtr login = CreateLoginNode(token);
    // The login is null when the token was refused, and a login without a platform id is turned
    // down in the same way.
    if (!login || login->platformId().value_or("").empty()) {
        // A sign-in that cannot be proven to a server is no sign-in.
        Logout();
        if (onError) onError();
        return;
    }
    // Stored before the event, so a handler that asks for loginNode() gets the new record.
    loginNode_ = login;
    SetFinishedAuthenticating(true);
    AuthenticationEvent.Raise(authenticated(), login);
    if (onSuccess) onSuccess();
}

void SocialPlatformManager::OnRemoteAchievementsLoaded(bool success) {
    // remoteAchievements_ cannot be null here, since the subscription is made only when it exists.
    remoteAchievements_->achievementsLoaded.Unsubscribe(this);
    remoteAchievementsLoadedEvent.Raise(success);
    remoteAchievementsLoadedEvent = Event<bool>();
}

LoginPtr SocialPlatformManager::CreateLoginNode(const std::string& token) {
    return IsValidAuthenticationToken(token) ? CreateLoginNodeImpl(token) : nullptr;
}

void SocialPlatformManager::OnFriendsLoaded(bool success) {
    // A load that succeeds after the player has signed out is stored, and raised below, as false.
    isFriendsLoaded_ = success && authenticated();
    isFriendsLoading_ = false;
    FriendsLoadedEvent.Raise(isFriendsLoaded_);
}

void SocialPlatformManager::OnUsersLoaded(bool success, const std::vector<GameUser>& users) {
    usersLoadedEvent.Raise(success, users);
}

void SocialPlatformManager::OnLoadedUsers(const SocialProfiles& users) {
    // An empty list counts as a failed load. Null entries are skipped: three profiles with one
    // null add two friends and still report success.
    if (users.empty()) return OnFriendsLoaded(false);
    for (const auto& profile : users) {
        if (!profile) continue;
        localGameUser_->friends.push_back({.uid = profile->id().value_or(""),
                                           .name = profile->userName().value_or(""),
                                           .profileImage = ProfileImageOf(*profile)});
    }
    OnFriendsLoaded(true);
}
