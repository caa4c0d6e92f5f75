/*
 * Answers every social request on the spot: a callback runs inside the call that was given it, and
 * gets false, an empty list or nullopt. Requests that name a user are passed on to that user, and
 * localUser() hands out the one that this service holds, so the reference is good for as long as
 * the service lives. Callbacks are tested before they are called, because calling an empty
 * std::function throws.
 */
#pragma once

#include "host/platform/SocialService.h"

/// A desktop has no social platform: nobody signs in, and every question gets an empty answer.
class DesktopSocialService final : public SocialService {
public:
    SocialLocalUser& localUser() override { return localUser_; }

    // The user that is passed in decides the outcome, not localUser_. An empty callback may be
    // moved on as it is, since NobodySignedIn tests it.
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
    // nullopt is not the same answer as an empty vector, which would mean a player with no
    // achievements yet.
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
    // No load outlasts its call, so none can be under way when this is asked.
    bool GetLoading(const SocialLeaderboard&) override { return false; }

    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}

private:
    struct NobodySignedIn final : SocialLocalUser {
        std::optional<std::string> userName() const override { return std::nullopt; }
        std::optional<std::string> id() const override { return std::nullopt; }
        bool isFriend() const override { return false; }
        SocialUserState state() const override { return SocialUserState::Offline; }
        std::shared_ptr<Texture> image() override { return nullptr; }

        // The callback has already run when this returns, so a caller must set up whatever the
        // callback uses before asking.
        void Authenticate(std::function<void(bool)> callback) override {
            if (callback) callback(false);
        }
        void Authenticate(AuthenticationCallback callback) override {
            if (callback) callback(false, "This desktop has no social platform.");
        }
        void LoadFriends(std::function<void(bool)> callback) override {
            if (callback) callback(false);
        }
        SocialProfiles friends() const override { return {}; }
        bool authenticated() const override { return false; }
        bool underage() const override { return false; }
    };

    NobodySignedIn localUser_;
};
