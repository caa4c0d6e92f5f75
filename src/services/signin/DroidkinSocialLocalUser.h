#pragma once

#include <memory>
#include <optional>

#include "foundation/routines/ICoroutineManager.h"
#include "host/platform/GamesService.h"
#include "host/platform/SocialService.h"

/// The player as the phone's games service knows them, in the shape of the host's local user: signed out
/// (no account), or signed in with the account and, once fetched, the player record.
class DroidkinSocialLocalUser final : public Tracked, public SocialLocalUser {
public:
    DroidkinSocialLocalUser(std::shared_ptr<GamesSignInClient> signInClient,
                            Ref<Corvantine::ICoroutineManager> coroutineManager);

    /// An account is held.
    bool authenticated() const override { return googlePlayGameAccount_ != nullptr; }
    std::optional<std::string> userName() const override;
    std::optional<std::string> id() const override;

    /// Made on the first read, from the default picture; the player's own replaces it once it has arrived.
    /// It lives until the next sign-out.
    std::shared_ptr<Texture> image() override;

    // Without `silent`, the player is asked.
    void Authenticate(std::function<void(bool)> callback) override;
    void Authenticate(AuthenticationCallback callback) override;
    void Authenticate(std::function<void(bool)> callback, bool silent);
    void Authenticate(AuthenticationCallback callback, bool silent);
    void Logout(std::function<void()> callback);

    const std::shared_ptr<const GamesAccount>& googlePlayGameAccount() const {
        return googlePlayGameAccount_;
    }
    const std::optional<GamesPlayer>& playerAccount() const { return playerAccount_; }
    bool imageDownloaded() const { return imageDownloaded_; }

    // The service offers none of these.
    SocialProfiles friends() const override;
    bool underage() const override;
    bool isFriend() const override;
    SocialUserState state() const override;
    void LoadFriends(std::function<void(bool)> callback) override;

private:
    void OnSignIn(const GamesSignInResult& result, const AuthenticationCallback& callback);
    void TryDownloadImage();
    Routine DownloadPhoto(std::string url);
    void AssignImage(const Bitmap& picture);

    std::shared_ptr<GamesSignInClient> googlePlayGameClient_;
    Ref<Corvantine::ICoroutineManager> coroutineManager_;
    std::shared_ptr<const GamesAccount> googlePlayGameAccount_;
    std::optional<GamesPlayer> playerAccount_;

    std::shared_ptr<Texture> image_;
    bool imageDownloaded_ = false;

    /// Set by the first fetch of the photo URL, and never cleared: one fetch for each local user.
    std::optional<RoutineHandle> photoDownload_;
};
