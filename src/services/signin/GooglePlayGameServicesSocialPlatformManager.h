#pragma once

#include "services/signin/DroidkinGooglePlayGameSocialPlatform.h"
#include "services/signin/SocialPlatformManager.h"

/// Signs the player in with the phone's games service, through the adapter that it activates one frame
/// after it is made. Until that has succeeded it is unavailable; when it fails, it stays so.
class GooglePlayGameServicesSocialPlatformManager final : public SocialPlatformManager {
public:
    GooglePlayGameServicesSocialPlatformManager(std::string serverClientId,
                                                Ref<Corvantine::ICoroutineManager> coroutineManager);

    SocialPlatform name() const override { return SocialPlatform::GooglePlay; }
    std::optional<AnalyticsEventParameter> analyticsEventParameter() const override;
    bool isAvailable() const override { return isAvailable_; }
    void SetIsAvailable(bool isAvailable) override { isAvailable_ = isAvailable; }

    /// From its making until the adapter has answered.
    bool isActivating() const { return isActivating_; }

    /// Only the first sign-in after the making is silent, and only when this is not the first launch.
    bool silentAuthenticate() const { return silentAuthenticate_; }

    std::optional<std::string> GetPlatformId(const LocalUser& user) const override;
    void SetPlatformId(LocalUser& user) override;

    /// Through the host's social platform, which does not offer it.
    void LoadUsers(const std::vector<std::string>& userIds, UsersCallback callback) override;
    void LoadFriends() override { isFriendsLoading_ = true; }

    /// Signs the adapter out first.
    void Logout() override;

protected:
    bool isDifferentLocalUser() const override;
    void Authenticate(Callback onSuccess, Callback onError) override;

    /// The server auth code, at once.
    void GetAuthenticationToken(std::function<void(const std::string&)> callback, bool) override;
    LoginPtr CreateLoginNodeImpl(const std::string& authenticationToken) override;
    void PopulateLocalGameUser() override;
    std::unique_ptr<IRemoteAchievements> CreateRemoteAchievements() override;

private:
    Routine WaitOneFrameAndActivate();
    void OnActivated(bool success);

    std::string serverClientId_;
    Ref<Corvantine::ICoroutineManager> coroutineManager_;
    Ref<DroidkinGooglePlayGameSocialPlatform> adapter_;
    bool silentAuthenticate_ = false;
    bool isAvailable_ = false;
    bool isActivating_ = true;
};
