/*
 * Connects the social interface to the Google Play games services: sign-in, and progress on
 * achievements. `Activate` installs an instance as the active platform, and sign-in is left to
 * `localUser_`. A progress report needs the achievement's record, so reports made before the list
 * is loaded wait in `pendingRequest_` and are replayed when it arrives. Incremental achievements
 * then receive the missing steps, and others are unlocked at 100 percent. Leaderboards, scores,
 * friends and user lookups throw.
 */
#include "services/signin/DroidkinGooglePlayGameSocialPlatform.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "host/core/Exceptions.h"
#include "host/platform/Platform.h"

namespace {

constexpr const char* NotImplemented = "The method or operation is not implemented.";

// Marked as never returning, so the functions below that promise a value need no return statement.
[[noreturn]] void ThrowNotImplemented() {
    throw NotImplementedException(NotImplemented);
}

void Answer(const std::function<void(bool)>& callback, bool success) {
    if (callback) callback(success);
}

/// 100 percent of a plain achievement, and nothing less, unlocks it.
constexpr double Complete = 100;

} // namespace

void DroidkinGooglePlayGameSocialPlatform::Activate(std::string serverClientId,
                                                    std::function<void(bool)> callback,
                                                    Ref<Corvantine::ICoroutineManager> coroutineManager) {
    // Holds `callback` by reference and is valid only during this call. The lambda given to
    // `MakeAvailable` can run later, so it copies what it needs.
    const auto answer = [&](bool success) {
        if (callback) callback(success);
    };
    // A second activation keeps the existing platform, with its user and loaded achievements, and
    // counts as a success.
    if (dynamic_cast<DroidkinGooglePlayGameSocialPlatform*>(Social::TryActive())) return answer(true);

    GamesService* const games = Platform::Get().games.get();
    if (!games) return answer(false);
    if (games->CheckAvailability() != 0) {
        games->MakeAvailable([serverClientId, callback, coroutineManager](bool success) {
            if (!success) {
                if (callback) callback(false);
                return;
            }
            // Starts again from the top, so availability is checked anew and a platform activated
            // in the meantime is kept.
            Activate(serverClientId, callback, coroutineManager);
        });
        return;
    }

    const auto client = games->CreateSignInClient(
        {.requestsPlayerId = true, .requestsProfile = true, .serverClientId = serverClientId});
    Social::SetActive(std::make_shared<DroidkinGooglePlayGameSocialPlatform>(client, coroutineManager));
    answer(true);
}

DroidkinGooglePlayGameSocialPlatform::DroidkinGooglePlayGameSocialPlatform(
    std::shared_ptr<GamesSignInClient> signInClient, Ref<Corvantine::ICoroutineManager> coroutineManager)
    : localUser_(std::move(signInClient), coroutineManager) {}

void DroidkinGooglePlayGameSocialPlatform::Authenticate(std::function<void(bool)> callback,
                                                        bool silentAuthentication) {
    localUser_.Authenticate(std::move(callback), silentAuthentication);
}

// Signs in the user passed in, not `localUser_`.
void DroidkinGooglePlayGameSocialPlatform::Authenticate(SocialLocalUser& user,
                                                        std::function<void(bool)> callback) {
    user.Authenticate(std::move(callback));
}

void DroidkinGooglePlayGameSocialPlatform::Authenticate(SocialLocalUser& user,
                                                        SocialLocalUser::AuthenticationCallback callback) {
    user.Authenticate(std::move(callback));
}

std::string DroidkinGooglePlayGameSocialPlatform::GetAuthenticationToken() const {
    const auto& account = localUser_.googlePlayGameAccount();
    // Empty as long as there is no account.
    return account ? account->serverAuthCode : "";
}

void DroidkinGooglePlayGameSocialPlatform::Logout(std::function<void()> callback) {
    localUser_.Logout(std::move(callback));
}

// Null without an account, so each caller has to check it before use.
std::shared_ptr<GamesAchievementsClient> DroidkinGooglePlayGameSocialPlatform::achievementClient() const {
    const auto& account = localUser_.googlePlayGameAccount();
    return account ? Platform::Get().games->AchievementsClient(*account) : nullptr;
}

const std::optional<std::vector<GamesAchievement>>& DroidkinGooglePlayGameSocialPlatform::achievements() {
    // The first read starts the load, and the result may still be empty on return; a caller then
    // has to ask again later. The flag keeps repeated reads from starting further loads.
    if (!achievements_ && !isLoadingAchievements_) LoadAchievements(nullptr);
    return achievements_;
}

void DroidkinGooglePlayGameSocialPlatform::LoadAchievements(
    std::function<void(const std::optional<std::vector<SocialAchievement>>&)> callback) {
    const auto client = achievementClient();
    if (!localUser_.authenticated() || !client) return AnswerWaiting(false);
    // Set before the call, because an answer that comes at once clears it again.
    isLoadingAchievements_ = true;
    client->Load(true, [lifetime = lifetime(), this,
                        callback](const std::optional<std::vector<GamesAchievement>>& loaded) {
        // The platform may have been destroyed before the answer comes, and then nothing here may
        // be touched.
        if (lifetime.isAlive()) OnAchievementsLoaded(loaded, callback);
    });
}

void DroidkinGooglePlayGameSocialPlatform::OnAchievementsLoaded(
    const std::optional<std::vector<GamesAchievement>>& loaded,
    const std::function<void(const std::optional<std::vector<SocialAchievement>>&)>& callback) {
    // Cleared before any callback runs, so that a report made from one after a failed load can
    // start a new load.
    isLoadingAchievements_ = false;
    if (!loaded) return AnswerWaiting(false);

    achievements_ = loaded;
    // Replays from a copy, because `ReportProgress` puts a report with an unknown id back into
    // `pendingRequest_`. The list must be set before that, or every report would be queued again.
    const std::deque<AchievementProgress> waiting = pendingRequest_;
    pendingRequest_.clear();
    for (const AchievementProgress& report : waiting) {
        ReportProgress(report.achievementId, report.progress, report.callback);
    }
    // What is still waiting names an achievement that the list lacks.
    AnswerWaiting(false);
    if (callback) callback(std::vector<SocialAchievement>());
}

// Empties the queue before the first callback runs, so a callback that reports again adds to a
// fresh queue and not to the one being walked.
void DroidkinGooglePlayGameSocialPlatform::AnswerWaiting(bool success) {
    // Unanswered, a report would hold back every later one of its achievement.
    for (const AchievementProgress& waiting : std::exchange(pendingRequest_, {}))
        Answer(waiting.callback, success);
}

// Null when the list is not loaded as well as when it lacks the id. The pointer leads into
// `achievements_` and must not be kept across a load, which replaces the list.
GamesAchievement* DroidkinGooglePlayGameSocialPlatform::FindRecord(const std::string& achievementId) {
    if (!achievements_) return nullptr;
    const auto found = std::ranges::find(*achievements_, achievementId, &GamesAchievement::id);
    return found == achievements_->end() ? nullptr : &*found;
}

void DroidkinGooglePlayGameSocialPlatform::ReportProgress(const std::string& achievementId, double progress,
                                                          std::function<void(bool)> callback) {
    GamesAchievement* const record = FindRecord(achievementId);
    if (!record) {
        // Queued before the load starts, so that a load which answers at once answers this report too.
        pendingRequest_.push_back({achievementId, progress, std::move(callback)});
        // Reports that arrive during a load share it.
        if (!achievements_ && !isLoadingAchievements_) LoadAchievements(nullptr);
        return;
    }
    if (record->type == GamesAchievement::Type::Incremental) {
        Increment(*record, progress, callback);
    } else {
        Unlock(*record, progress, callback);
    }
}

void DroidkinGooglePlayGameSocialPlatform::Increment(GamesAchievement& record, double progress,
                                                     const std::function<void(bool)>& callback) {
    // Halves go to the even neighbour: 2.5 steps are 2, 3.5 are 4.
    const int target = static_cast<int>(std::nearbyint(record.totalSteps * progress / 100));
    int& inFlight = stepsInFlight_[record.id];
    // Sends only the steps that are neither recorded nor on their way. Of 40 steps, 50 percent is
    // 20; with 12 recorded and 3 in flight, 5 remain.
    const int delta = target - record.currentSteps - inFlight;
    // Progress that is already covered, or lower than before, is a success without a request.
    if (delta < 1) return Answer(callback, true);

    const auto client = achievementClient();
    if (!client) return Answer(callback, false);
    // Counted before the call, since the answer may come at once and subtract it. For 40 steps
    // with none recorded, reports of 50 and then 75 percent send 20 and 10, not 20 and 30.
    inFlight += delta;
    client->Increment(record.id, delta,
                      [lifetime = lifetime(), this, id = record.id, delta, callback](bool success) {
                          // With the platform gone the caller still gets its answer, and only the
                          // bookkeeping is skipped.
                          if (!lifetime.isAlive()) return Answer(callback, success);
                          // Taken off after a failure too, so that the next report asks for these
                          // steps again.
                          stepsInFlight_[id] -= delta;
                          // Looked up again by id, because a load may have replaced the list since
                          // the request.
                          if (GamesAchievement* const incremented = FindRecord(id); incremented && success) {
                              incremented->currentSteps =
                                  std::min(incremented->totalSteps, incremented->currentSteps + delta);
                          }
                          Answer(callback, success);
                      });
}

void DroidkinGooglePlayGameSocialPlatform::Unlock(const GamesAchievement& record, double progress,
                                                  const std::function<void(bool)>& callback) {
    // 99.9 percent answers true and sends nothing.
    if (progress < Complete) return Answer(callback, true);
    const auto client = achievementClient();
    if (!client) return Answer(callback, false);
    client->Unlock(
        record.id, callback ? callback : [](bool) {});
}

// This call and those below throw at once, so a callback passed to them never runs.
void DroidkinGooglePlayGameSocialPlatform::LoadFriends(SocialLocalUser&, std::function<void(bool)>) {
    ThrowNotImplemented();
}

void DroidkinGooglePlayGameSocialPlatform::LoadUsers(const std::vector<std::string>&,
                                                     std::function<void(const SocialProfiles&)>) {
    ThrowNotImplemented();
}

void DroidkinGooglePlayGameSocialPlatform::LoadAchievementDescriptions(
    std::function<void(const std::vector<SocialAchievementDescription>&)>) {
    ThrowNotImplemented();
}

SocialAchievement DroidkinGooglePlayGameSocialPlatform::CreateAchievement() {
    ThrowNotImplemented();
}

void DroidkinGooglePlayGameSocialPlatform::ReportScore(std::int64_t, const std::string&,
                                                       std::function<void(bool)>) {
    ThrowNotImplemented();
}

void DroidkinGooglePlayGameSocialPlatform::LoadScores(const std::string&,
                                                      std::function<void(const std::vector<SocialScore>&)>) {
    ThrowNotImplemented();
}

void DroidkinGooglePlayGameSocialPlatform::LoadScores(SocialLeaderboard&, std::function<void(bool)>) {
    ThrowNotImplemented();
}

SocialLeaderboard DroidkinGooglePlayGameSocialPlatform::CreateLeaderboard() {
    ThrowNotImplemented();
}

// Throws as well, so it cannot serve to ask whether leaderboards are supported.
bool DroidkinGooglePlayGameSocialPlatform::GetLoading(const SocialLeaderboard&) {
    ThrowNotImplemented();
}

void DroidkinGooglePlayGameSocialPlatform::ShowAchievementsUI() {
    ThrowNotImplemented();
}

void DroidkinGooglePlayGameSocialPlatform::ShowLeaderboardUI() {
    ThrowNotImplemented();
}
