#pragma once

#include "host/platform/SocialService.h"

/// The player of a platform on which nobody signs in.
class NobodySignedIn : public SocialLocalUser {
public:
    std::optional<std::string> userName() const override { return std::nullopt; }
    std::optional<std::string> id() const override { return std::nullopt; }
    bool isFriend() const override { return false; }
    SocialUserState state() const override { return SocialUserState::Offline; }
    std::shared_ptr<Texture> image() override { return nullptr; }

    void Authenticate(std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    void Authenticate(AuthenticationCallback callback) override {
        if (callback) callback(false, "There is no social platform here.");
    }
    void LoadFriends(std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    SocialProfiles friends() const override { return {}; }
    bool authenticated() const override { return false; }
    bool underage() const override { return false; }
};

/// A social platform that has nothing: nobody signs in, and every question gets an empty answer or a
/// failure. The desktop's is one; a scripted platform derives from it and answers what it scripts.
class NoSocialService : public SocialService {
public:
    SocialLocalUser& localUser() override { return nobody_; }

    void Authenticate(SocialLocalUser& user, std::function<void(bool)> callback) override {
        user.Authenticate(std::move(callback));
    }
    void Authenticate(SocialLocalUser& user, SocialLocalUser::AuthenticationCallback callback) override {
        user.Authenticate(std::move(callback));
    }
    void LoadFriends(SocialLocalUser& user, std::function<void(bool)> callback) override {
        user.LoadFriends(std::move(callback));
    }
    void LoadUsers(const std::vector<std::string>&,
                   std::function<void(const SocialProfiles&)> callback) override {
        if (callback) callback({});
    }

    void ReportProgress(const std::string&, double, std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    void LoadAchievements(
        std::function<void(const std::optional<std::vector<SocialAchievement>>&)> callback) override {
        if (callback) callback(std::nullopt);
    }
    void LoadAchievementDescriptions(
        std::function<void(const std::vector<SocialAchievementDescription>&)> callback) override {
        if (callback) callback({});
    }
    SocialAchievement CreateAchievement() override { return {}; }

    void ReportScore(std::int64_t, const std::string&, std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    void LoadScores(const std::string&,
                    std::function<void(const std::vector<SocialScore>&)> callback) override {
        if (callback) callback({});
    }
    void LoadScores(SocialLeaderboard&, std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    SocialLeaderboard CreateLeaderboard() override { return {}; }
    bool GetLoading(const SocialLeaderboard&) override { return false; }

    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}

private:
    NobodySignedIn nobody_;
};
