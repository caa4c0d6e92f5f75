#pragma once

#include <deque>
#include <map>

#include "services/signin/DroidkinSocialLocalUser.h"

/// A progress report that waits for the achievement list.
struct AchievementProgress {
    std::string achievementId;

    /// The percentage, from 0 to 100, that the caller reports.
    double progress = 0;
    std::function<void(bool)> callback;
};

/// The phone's games service as the host's social platform: sign-in, the player, and their achievements.
/// The rest of the host's interface is not offered, and throws `NotImplementedException`.
///
/// Every progress report is answered exactly once, also when nothing needed sending: an achievement store
/// sends its next report only after the last one has been answered.
class DroidkinGooglePlayGameSocialPlatform final : public Tracked, public SocialService {
public:
    /// Makes an adapter the host's active social platform, once a run; a later call finds it and succeeds.
    /// Fails when the device cannot be given the games service.
    static void Activate(std::string serverClientId, std::function<void(bool)> callback,
                         Ref<Corvantine::ICoroutineManager> coroutineManager);

    DroidkinGooglePlayGameSocialPlatform(std::shared_ptr<GamesSignInClient> signInClient,
                                         Ref<Corvantine::ICoroutineManager> coroutineManager);

    DroidkinSocialLocalUser& localUser() override { return localUser_; }
    void Authenticate(std::function<void(bool)> callback, bool silentAuthentication);
    void Authenticate(SocialLocalUser& user, std::function<void(bool)> callback) override;
    void Authenticate(SocialLocalUser& user, SocialLocalUser::AuthenticationCallback callback) override;

    /// The signed-in account's server auth code; empty when signed out. Never to be logged.
    std::string GetAuthenticationToken() const;
    void Logout(std::function<void()> callback);

    /// Null unless the player is signed in.
    std::shared_ptr<GamesAchievementsClient> achievementClient() const;

    /// The list as last loaded; a first read with none held and none loading starts a load.
    const std::optional<std::vector<GamesAchievement>>& achievements();
    bool isLoadingAchievements() const { return isLoadingAchievements_; }
    const std::deque<AchievementProgress>& pendingRequest() const { return pendingRequest_; }

    /// Loads the list, then sends the reports that waited for it. The callback hears only of a success, and
    /// gets an empty array. Where nothing can be loaded, or the load fails, the waiting reports fail.
    void LoadAchievements(
        std::function<void(const std::optional<std::vector<SocialAchievement>>&)> callback) override;

    /// A plain achievement is unlocked at 100 percent; an incremental one is raised by the steps that the
    /// percentage of its total comes to, less those it already has.
    void ReportProgress(const std::string& achievementId, double progress,
                        std::function<void(bool)> callback) override;

    // The service offers none of these.
    void LoadFriends(SocialLocalUser& user, std::function<void(bool)> callback) override;
    void LoadUsers(const std::vector<std::string>& userIds,
                   std::function<void(const SocialProfiles&)> callback) override;
    void LoadAchievementDescriptions(
        std::function<void(const std::vector<SocialAchievementDescription>&)> callback) override;
    SocialAchievement CreateAchievement() override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId,
                     std::function<void(bool)> callback) override;
    void LoadScores(const std::string& leaderboardId,
                    std::function<void(const std::vector<SocialScore>&)> callback) override;
    void LoadScores(SocialLeaderboard& leaderboard, std::function<void(bool)> callback) override;
    SocialLeaderboard CreateLeaderboard() override;
    bool GetLoading(const SocialLeaderboard& leaderboard) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

private:
    void OnAchievementsLoaded(
        const std::optional<std::vector<GamesAchievement>>& loaded,
        const std::function<void(const std::optional<std::vector<SocialAchievement>>&)>& callback);
    void Increment(GamesAchievement& record, double progress, const std::function<void(bool)>& callback);
    void Unlock(const GamesAchievement& record, double progress, const std::function<void(bool)>& callback);
    GamesAchievement* FindRecord(const std::string& achievementId);

    /// Empties the queue, answering each report.
    void AnswerWaiting(bool success);

    DroidkinSocialLocalUser localUser_;
    std::optional<std::vector<GamesAchievement>> achievements_;
    bool isLoadingAchievements_ = false;
    std::deque<AchievementProgress> pendingRequest_;

    /// Steps sent and not yet answered, by achievement id, so that a report made meanwhile adds no more.
    std::map<std::string, int> stepsInFlight_;
};
