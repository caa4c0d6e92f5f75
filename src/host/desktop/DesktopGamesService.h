/*
 * Answers each request at once with failure or nothing, so the game can follow its usual paths
 * without a games service. Callbacks run before the call that takes them returns, so a caller must
 * be ready for the answer by then. An empty callback is passed over.
 */
#pragma once

#include "host/platform/GamesService.h"

/// A desktop has no games service, and cannot be given one: the game finds it missing and never signs in.
class DesktopGamesService final : public GamesService {
public:
    // Anything but 0, which `StatusCodeName` calls "Success".
    static constexpr int Unavailable = 1;

    int CheckAvailability() override { return Unavailable; }
    void MakeAvailable(std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    std::string StatusCodeName(int statusCode) const override {
        return statusCode == 0 ? "Success" : "Unavailable";
    }

    std::shared_ptr<GamesSignInClient> CreateSignInClient(const GamesSignInOptions&) override {
        // A real object, so that callers can try to sign in and be told that it failed. The
        // achievements client, by contrast, is null.
        return std::make_shared<NoSignIn>();
    }
    void LoadCurrentPlayer(const GamesAccount&,
                           std::function<void(const std::optional<GamesPlayer>&)> callback) override {
        if (callback) callback(std::nullopt);
    }
    std::shared_ptr<GamesAchievementsClient> AchievementsClient(const GamesAccount&) override {
        return nullptr;
    }
    void LoadImage(const std::string&, std::function<void(const std::optional<Bitmap>&)> callback) override {
        if (callback) callback(std::nullopt);
    }

private:
    struct NoSignIn final : GamesSignInClient {
        // Silent or not, signing in ends with the same status.
        void SilentSignIn(Callback callback) override { SignIn(std::move(callback)); }
        void SignIn(Callback callback) override {
            if (callback) callback({.statusCode = Unavailable});
        }
        void SignOut(std::function<void()> callback) override {
            if (callback) callback();
        }
    };
};
