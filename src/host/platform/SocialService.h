#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Texture;

enum class SocialUserState { Online, OnlineAndAway, OnlineAndBusy, Offline, Playing };

/// Someone on a social platform, as the platform shows them.
class SocialProfile {
public:
    virtual ~SocialProfile() = default;

    /// Null when the platform does not know it yet.
    virtual std::optional<std::string> userName() const = 0;
    virtual std::optional<std::string> id() const = 0;
    virtual bool isFriend() const = 0;
    virtual SocialUserState state() const = 0;

    /// The player's picture; null when the platform has none.
    virtual std::shared_ptr<Texture> image() = 0;
};

using SocialProfiles = std::vector<std::shared_ptr<SocialProfile>>;

/// The player of this device on a social platform.
class SocialLocalUser : public SocialProfile {
public:
    /// Whether the player is signed in afterwards, and why not, in the platform's words.
    using AuthenticationCallback =
        std::function<void(bool authenticated, const std::optional<std::string>& error)>;

    virtual void Authenticate(std::function<void(bool authenticated)> callback) = 0;
    virtual void Authenticate(AuthenticationCallback callback) = 0;
    virtual void LoadFriends(std::function<void(bool success)> callback) = 0;

    virtual SocialProfiles friends() const = 0;
    virtual bool authenticated() const = 0;
    virtual bool underage() const = 0;
};

/// The player's progress towards one achievement, as the platform holds it.
struct SocialAchievement {
    std::string id;

    /// From 0 to 100.
    double percentCompleted = 0;
    bool completed = false;
    bool hidden = false;
};

struct SocialAchievementDescription {
    std::string id;
    std::string title;
    std::string achievedDescription;
    std::string unachievedDescription;
    bool hidden = false;
    int points = 0;
};

struct SocialScore {
    std::string leaderboardId;
    std::int64_t value = 0;
    std::string userId;
    int rank = 0;
};

struct SocialLeaderboard {
    std::string id;
    std::vector<SocialScore> scores;
};

/// The device's social platform: who plays here, the friends and other players, achievements and
/// leaderboards. Answers come on the main thread. Where a platform lacks a part, that part throws
/// `NotImplementedException`.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual SocialLocalUser& localUser() = 0;

    virtual void Authenticate(SocialLocalUser& user, std::function<void(bool authenticated)> callback) = 0;
    virtual void Authenticate(SocialLocalUser& user, SocialLocalUser::AuthenticationCallback callback) = 0;
    virtual void LoadFriends(SocialLocalUser& user, std::function<void(bool success)> callback) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIds,
                           std::function<void(const SocialProfiles&)> callback) = 0;

    /// `progress` is a percentage, from 0 to 100.
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                std::function<void(bool success)> callback) = 0;

    /// No list when loading failed.
    virtual void LoadAchievements(
        std::function<void(const std::optional<std::vector<SocialAchievement>>&)> callback) = 0;
    virtual void LoadAchievementDescriptions(
        std::function<void(const std::vector<SocialAchievementDescription>&)> callback) = 0;
    virtual SocialAchievement CreateAchievement() = 0;

    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                             std::function<void(bool success)> callback) = 0;
    virtual void LoadScores(const std::string& leaderboardId,
                            std::function<void(const std::vector<SocialScore>&)> callback) = 0;
    virtual void LoadScores(SocialLeaderboard& leaderboard, std::function<void(bool success)> callback) = 0;
    virtual SocialLeaderboard CreateLeaderboard() = 0;
    virtual bool GetLoading(const SocialLeaderboard& leaderboard) = 0;

    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

/// The social platform that the game talks to: the device's own (`Platform::social`) until the game makes
/// another one active, which then stays so for the rest of the host's run.
namespace Social {

/// Throws `InvalidOperationException` when there is none.
SocialService& Active();

/// Null when the platform has no social service and the game has made none active.
SocialService* TryActive();
void SetActive(std::shared_ptr<SocialService> service);

} // namespace Social
