#pragma once

#include <memory>

#include "host/platform/SocialService.h"
#include "player/account/IRemoteAchievements.h"
#include "player/account/ISocialPlatformManager.h"
#include "services/signin/GameUser.h"

/// What the platforms share: the sign-in result, the login record made from the platform's token, the
/// friends, and the remote achievements loaded for each new player.
///
/// A platform's `Authenticate` ends in `OnAuthenticated`. A manager writes into the player's record only
/// through `SetPlatformId`, which the account manager calls.
class SocialPlatformManager : public Tracked, public ISocialPlatformManager {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    using UsersCallback = std::function<void(const SocialProfiles& users)>;

    SocialPlatformManager() = default;
    SocialPlatformManager(const SocialPlatformManager&) = delete;
    SocialPlatformManager& operator=(const SocialPlatformManager&) = delete;

    Event<bool, const std::vector<GameUser>&> usersLoadedEvent;

    /// Raised once for each load of the remote achievements; its handlers are dropped after each.
    Event<bool> remoteAchievementsLoadedEvent;

    std::optional<AnalyticsEventParameter> analyticsEventParameter() const override { return std::nullopt; }
    virtual void SetIsAvailable(bool isAvailable) = 0;
    bool canLogout() const override { return true; }
    bool authenticated() const override { return authenticated_; }
    bool isAuthenticated() const override { return authenticated() && !isDifferentLocalUser(); }
    bool finishedAuthenticating() const override { return finishedAuthenticating_; }
    virtual void SetFinishedAuthenticating(bool finished) { finishedAuthenticating_ = finished; }
    bool isFriendsLoading() const { return isFriendsLoading_; }
    bool isFriendsLoaded() const override { return isFriendsLoaded_; }

    LocalGameUser* localGameUser() const override { return localGameUser_.get(); }
    std::string username() const override { return localGameUser_->name; }
    std::vector<std::string> GetFriendIds() const override;
    bool IsInboxReady() const { return localGameUser_->gifts.has_value(); }
    bool HasGifts() const { return IsInboxReady() && !localGameUser_->gifts->empty(); }

    IRemoteAchievements* remoteAchievements() const override { return remoteAchievements_.get(); }
    LoginPtr loginNode() const override { return loginNode_; }

    /// Fails with the one text "Unknown Error".
    void Login(Callback onSuccess, ErrorCallback onError) override;
    void ReAuthenticate() override {}
    void Logout() override;

    bool IsLinked(const LocalUser& user) const override;
    bool IsAuthenticatedAndLinked(const LocalUser& user) const override;

    virtual void LoadUsers(const std::vector<std::string>& userIds, UsersCallback callback);
    virtual void DeleteGifts(const std::vector<Gift>& gifts);
    virtual void LoadFriends() {}
    virtual void LoadLeaderboards() {}
    void Destroy() override {}

protected:
    /// The host's player is not the one that `localGameUser` describes.
    virtual bool isDifferentLocalUser() const = 0;

    /// Ends in `OnAuthenticated`. Either callback may be empty.
    virtual void Authenticate(Callback onSuccess, Callback onError) = 0;

    /// The platform's proof of the sign-in, which becomes the login record. Never to be logged.
    virtual void GetAuthenticationToken(std::function<void(const std::string& token)> callback,
                                        bool reAuthenticateIfNeeded) = 0;
    virtual LoginPtr CreateLoginNodeImpl(const std::string& authenticationToken) = 0;

    /// Copies the host's player into `localGameUser`.
    virtual void PopulateLocalGameUser() = 0;

    /// The picture of a player as this platform keeps it.
    virtual std::shared_ptr<Texture> ProfileImageOf(SocialProfile& profile) const { return profile.image(); }

    /// Null when the platform has no remote store. A derived constructor sets `remoteAchievements_` from it.
    virtual std::unique_ptr<IRemoteAchievements> CreateRemoteAchievements() { return nullptr; }

    /// The platform is ready: a platform signs in once it is.
    void OnInitialized() { Authenticate(nullptr, nullptr); }

    void OnAuthenticated(bool success, const Callback& onSuccess, const Callback& onError);
    virtual void OnAuthenticatedSuccess(Callback onSuccess, Callback onError);

    LoginPtr CreateLoginNode(const std::string& token);
    static bool IsValidAuthenticationToken(const std::string& token) { return !token.empty(); }

    void OnFriendsLoaded(bool success);
    void OnUsersLoaded(bool success, const std::vector<GameUser>& users);

    /// Each of the users becomes a friend.
    void OnLoadedUsers(const SocialProfiles& users);

    /// Wraps a callback so that an answer which comes after this manager has gone is dropped.
    template <class Handler>
    auto WhileAlive(Handler handler) const {
        return [lifetime = lifetime(), handler](const auto&... answer) {
            if (lifetime.isAlive()) handler(answer...);
        };
    }

    std::unique_ptr<LocalGameUser> localGameUser_ = std::make_unique<LocalGameUser>();
    std::unique_ptr<IRemoteAchievements> remoteAchievements_;
    bool authenticated_ = false;
    bool isFriendsLoading_ = false;
    bool isFriendsLoaded_ = false;

private:
    void OnAuthenticatedFailure(const Callback& onError);
    void OnAuthenticationToken(const std::string& token, const Callback& onSuccess, const Callback& onError);
    void OnRemoteAchievementsLoaded(bool success);

    bool finishedAuthenticating_ = false;
    LoginPtr loginNode_;
};
