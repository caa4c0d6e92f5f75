#pragma once

#include <functional>
#include <vector>

#include "host/core/Event.h"
#include "player/account/LoginNodes.h"

class IRemoteAchievements;
class LocalGameUser;
class LocalUser;
enum class AnalyticsEventParameter;

/// Signs the player in with one social platform, and tells the account manager what came of it.
class ISocialPlatformManager {
public:
    virtual ~ISocialPlatformManager() = default;

    Event<bool> FriendsLoadedEvent;

    /// Whether it succeeded, and the login if it did.
    Event<bool, const LoginPtr&> AuthenticationEvent;
    Event<SocialPlatform> LogoutEvent;

    virtual SocialPlatform name() const = 0;
    virtual std::optional<AnalyticsEventParameter> analyticsEventParameter() const = 0;
    virtual bool isAvailable() const = 0;
    virtual bool canLogout() const = 0;

    /// Somebody is signed in.
    virtual bool authenticated() const = 0;

    /// And it is the same player that `localGameUser` describes.
    virtual bool isAuthenticated() const = 0;
    virtual bool finishedAuthenticating() const = 0;
    virtual bool isFriendsLoaded() const = 0;

    virtual LocalGameUser* localGameUser() const = 0;
    virtual std::string username() const = 0;
    virtual std::vector<std::string> GetFriendIds() const = 0;

    // Null when there is none.
    virtual IRemoteAchievements* remoteAchievements() const = 0;
    virtual LoginPtr loginNode() const = 0;

    virtual void Login(std::function<void()> onSuccess, std::function<void(const std::string&)> onError) = 0;
    virtual void ReAuthenticate() = 0;
    virtual void Logout() = 0;

    /// The user has an id for this platform.
    virtual bool IsLinked(const LocalUser& user) const = 0;

    /// And it is that of the player who is signed in.
    virtual bool IsAuthenticatedAndLinked(const LocalUser& user) const = 0;
    virtual std::optional<std::string> GetPlatformId(const LocalUser& user) const = 0;
    virtual void SetPlatformId(LocalUser& user) = 0;

    virtual void Destroy() = 0;
};

using SocialPlatformManagers = std::vector<Ref<ISocialPlatformManager>>;
