#pragma once

#include "foundation/actions/IGameActionQueue.h"
#include "foundation/routines/ICoroutineManager.h"
#include "foundation/saves/INodeSerializer.h"
#include "services/signin/SocialPlatformManager.h"

/// Signs the player in with the Apple devices' games service, which the host's social platform is there. The
/// player signs in and out in the system's settings, so `Login` and `Logout` only say so. The factory makes
/// none.
class GameCenterSocialPlatformManager final : public SocialPlatformManager {
public:
    static constexpr float AUTHENTICATION_TIMEOUT = 5.0f;
    static constexpr float LOAD_USERS_TIMEOUT = 5.0f;

    /// Signs in at once.
    GameCenterSocialPlatformManager(
        Ref<IGameActionQueue> gameActionQueue, Ref<Corvantine::ICoroutineManager> coroutineManager,
        Ref<Corvantine::Serialization::INodeSerializer<std::string>> nodeSerializer);

    SocialPlatform name() const override { return SocialPlatform::GameCenter; }
    std::optional<AnalyticsEventParameter> analyticsEventParameter() const override;
    bool isAvailable() const override { return true; }
    void SetIsAvailable(bool) override {}
    bool canLogout() const override { return false; }

    /// The host's own player's.
    bool authenticated() const override;

    std::optional<std::string> GetPlatformId(const LocalUser& user) const override;
    void SetPlatformId(LocalUser& user) override;

    void LoadUsers(const std::vector<std::string>& userIds, UsersCallback callback) override;
    void ReAuthenticate() override { Authenticate(nullptr, nullptr); }

    /// Shows where to sign in, and succeeds.
    void Login(Callback onSuccess, ErrorCallback onError) override;

    /// Shows where to sign out, and changes nothing.
    void Logout() override;

    /// The sign-in without the platform check, and without touching the flags.
    void RetryGameCenterAuthenticated(Callback onSuccess, Callback onError);

protected:
    bool isDifferentLocalUser() const override;

    /// Fails at once off the Apple devices, and after `AUTHENTICATION_TIMEOUT` seconds without an answer.
    void Authenticate(Callback onSuccess, Callback onError) override;

    /// The identity-verification values from the native bridge.
    void GetAuthenticationToken(std::function<void(const std::string&)> callback, bool) override;
    LoginPtr CreateLoginNodeImpl(const std::string& authenticationToken) override;
    void PopulateLocalGameUser() override;

    /// The platform's stand-in picture, 76 by 76 pixels, is no picture.
    std::shared_ptr<Texture> ProfileImageOf(SocialProfile& profile) const override;
    std::unique_ptr<IRemoteAchievements> CreateRemoteAchievements() override;

private:
    void AuthenticateHostUser(Callback onSuccess, Callback onError);
    void StartTimeout(float seconds, Callback callback);
    Routine Timeout(float seconds, Callback callback);

    Ref<IGameActionQueue> gameActionQueue_;
    Ref<Corvantine::ICoroutineManager> coroutineManager_;
    Ref<Corvantine::Serialization::INodeSerializer<std::string>> nodeSerializer_;
    RoutineHandle timeout_;
};
