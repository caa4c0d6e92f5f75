/*
 * Stands in for the sign-in services during a test: the test sets public fields, the code under
 * test calls the interfaces, and the counters and lists then show what was asked. Answers to
 * sign-in, sign-out, achievement calls and local authentication go through a HeldAnswers queue, so
 * they run inside the call itself unless the test has set isHolding. The other callbacks run
 * before their call returns, except the receivers of the Game Center bridge, which are kept for
 * the test to call. Clients that the games service creates hold a reference to it and work on its
 * fields, so it must outlive them.
 */
#pragma once

#include <deque>
#include <map>

#include "host/graphics/Texture.h"
#include "host/platform/GameCenterBridge.h"
#include "host/platform/GamesService.h"
#include "host/platform/NoSocialService.h"

// The sign-in platforms as a test wants them: each answers as it is told, at once or when the test lets
// it, and remembers what it was asked.

/// Answers that a test holds back, to let go of one at a time.
struct HeldAnswers {
    /// Runs the answer now, unless answers are being held.
    void Give(std::function<void()> answer) {
        // The flag is read only here. Clearing it does not run what is already held: those answers
        // still need LetOneGo, and an answer given in the meantime runs ahead of them.
        if (isHolding) {
            held.push_back(std::move(answer));
        } else {
            answer();
        }
    }

    /// The oldest held answer. False when there was none.
    bool LetOneGo() {
        if (held.empty()) return false;
        // Taken out of the queue before it runs, because an answer may lead back here, by holding
        // a further answer or by calling LetOneGo, and must not find itself still at the front.
        const std::function<void()> answer = std::move(held.front());
        held.pop_front();
        answer();
        return true;
    }

    bool isHolding = false;
    std::deque<std::function<void()>> held;
};

/// The phone's games service with one player, whose achievements the test lists.
struct ScriptedGamesService final : GamesService {
    struct SignInClient final : GamesSignInClient {
        explicit SignInClient(ScriptedGamesService& service) : service(service) {}

        void SilentSignIn(Callback callback) override { Answer(true, std::move(callback)); }
        void SignIn(Callback callback) override { Answer(false, std::move(callback)); }
        void SignOut(std::function<void()> callback) override {
            // Counted at the request, even while the answer is held. The account stays as it is,
            // so a later sign-in gives the same one unless the test changes it.
            ++service.signOuts;
            service.signOutAnswers.Give(callback);
        }

        void Answer(bool silent, Callback callback) const {
            service.signIns.push_back(silent ? "silent" : "interactive");
            // The result is fixed at the request, not at the answer: if the answer is held, a
            // SetPlayer in between does not change what this callback gets. The status code is
            // passed on even when there is an account.
            const GamesSignInResult result{.account = service.account, .statusCode = service.signInStatus};
            // The answer owns copies of the callback and the result, so it can still run after
            // this client is gone.
            service.signInAnswers.Give([callback, result] { callback(result); });
        }

        ScriptedGamesService& service;
    };

    struct Achievements final : GamesAchievementsClient {
        explicit Achievements(ScriptedGamesService& service) : service(service) {}

        void Load(bool, std::function<void(const std::optional<std::vector<GamesAchievement>>&)> callback)
            override {
            ++service.achievementLoads;
            // Copied at the request, so a change to the list while the answer is held shows only
            // in later loads. The flag that comes with the call is ignored.
            const auto list = service.achievementList;
            service.achievementAnswers.Give([callback, list] { callback(list); });
        }
        void Increment(const std::string& id, int steps, std::function<void(bool)> callback) override {
            // Three steps for "a" are recorded as "increment a by 3". The achievement list is not
            // touched, so a later load shows no progress unless the test puts it there.
            service.sent.push_back("increment " + id + " by " + std::to_string(steps));
            const bool success = service.succeeds;
            service.achievementAnswers.Give([callback, success] { callback(success); });
        }
        void Unlock(const std::string& id, std::function<void(bool)> callback) override {
            // Goes into the same list as the increments, which keeps the order between the two
            // kinds of call.
            service.sent.push_back("unlock " + id);
            const bool success = service.succeeds;
            service.achievementAnswers.Give([callback, success] { callback(success); });
        }

        ScriptedGamesService& service;
    };

    int CheckAvailability() override { return availability; }
    void MakeAvailable(std::function<void(bool)> callback) override {
        ++madeAvailable;
        // Changed before the callback runs, so a caller that checks again from inside it already
        // sees 0. If it cannot be made available, the old value stays.
        if (canBeMadeAvailable) availability = 0;
        callback(canBeMadeAvailable);
    }
    std::string StatusCodeName(int statusCode) const override {
        return "STATUS_" + std::to_string(statusCode);
    }

    std::shared_ptr<GamesSignInClient> CreateSignInClient(const GamesSignInOptions& options) override {
        // Kept for each client that is made, so a test can compare the options of successive
        // sign-ins.
        signInOptions.push_back(options);
        return std::make_shared<SignInClient>(*this);
    }
    void LoadCurrentPlayer(const GamesAccount&,
                           std::function<void(const std::optional<GamesPlayer>&)> callback) override {
        // The account is not looked at, and the answer comes at once even while sign-in answers
        // are held.
        callback(player);
    }
    std::shared_ptr<GamesAchievementsClient> AchievementsClient(const GamesAccount&) override {
        return hasAchievementsClient ? std::make_shared<Achievements>(*this) : nullptr;
    }
    void LoadImage(const std::string& uri,
                   std::function<void(const std::optional<Bitmap>&)> callback) override {
        // Noted whether or not there is such an image; an address that the test has not listed
        // gets an empty answer.
        loadedImages.push_back(uri);
        const auto found = images.find(uri);
        callback(found == images.end() ? std::nullopt : std::optional(found->second));
    }

    /// Signs the given player in: with `authCode` as the server's auth code.
    void SetPlayer(const std::string& id, const std::string& name, const std::string& authCode) {
        // A new object each time, so a held sign-in result keeps the account it was made with.
        // Account and player are set together, which keeps the id and the name the same in both.
        account = std::make_shared<const GamesAccount>(
            GamesAccount{.id = id, .displayName = name, .serverAuthCode = authCode});
        player = GamesPlayer{.displayName = name, .playerId = id};
    }

    int availability = 0;
    bool canBeMadeAvailable = true;
    int madeAvailable = 0;
    std::vector<GamesSignInOptions> signInOptions;

    /// Null for a sign-in that fails with `signInStatus`.
    std::shared_ptr<const GamesAccount> account;
    int signInStatus = 4;
    std::optional<GamesPlayer> player;
    std::vector<std::string> signIns;
    int signOuts = 0;
    // Separate queues, so that a test can hold back the one kind of answer while the other runs at
    // once.
    HeldAnswers signInAnswers, signOutAnswers;

    std::map<std::string, Bitmap> images;
    std::vector<std::string> loadedImages;

    /// No list for a load that fails.
    std::optional<std::vector<GamesAchievement>> achievementList = std::vector<GamesAchievement>();
    bool hasAchievementsClient = true;
    bool succeeds = true;
    int achievementLoads = 0;
    std::vector<std::string> sent;
    // Shared by loads, increments and unlocks, so held answers of all three leave in the order of
    // the requests.
    HeldAnswers achievementAnswers;
};

/// Someone on the device's social platform.
struct ScriptedProfile : SocialProfile {
    std::optional<std::string> userName() const override { return givenName; }
    std::optional<std::string> id() const override { return givenId; }
    bool isFriend() const override { return true; }
    SocialUserState state() const override { return SocialUserState::Online; }
    std::shared_ptr<Texture> image() override { return picture; }

    // Left unset, they make a profile that has no name or no id.
    std::optional<std::string> givenName, givenId;
    std::shared_ptr<Texture> picture;
};

/// The device's own social platform, with a player who signs in when the test says so.
struct ScriptedSocialService final : NoSocialService {
    struct LocalUser final : SocialLocalUser {
        std::optional<std::string> userName() const override { return givenName; }
        std::optional<std::string> id() const override { return givenId; }
        bool isFriend() const override { return false; }
        SocialUserState state() const override { return SocialUserState::Online; }
        std::shared_ptr<Texture> image() override { return picture; }

        void Authenticate(std::function<void(bool)> callback) override {
            ++authentications;
            // Unlike the games service, this reads the outcome when the answer runs: a test can
            // hold the answer, change signsIn, and then let it go with the new value.
            answers.Give([this, callback] {
                // Set before the callback, so that code inside it finds authenticated() in
                // agreement with the success it was told.
                isAuthenticated = signsIn;
                callback(signsIn);
            });
        }
        void Authenticate(AuthenticationCallback callback) override {
            // Passes through the overload above, so the attempt is counted once and can be held in
            // the same way. The second argument is empty on failure too.
            Authenticate([callback](bool success) { callback(success, std::nullopt); });
        }
        void LoadFriends(std::function<void(bool)> callback) override { callback(false); }
        SocialProfiles friends() const override { return {}; }
        bool authenticated() const override { return isAuthenticated; }
        bool underage() const override { return false; }

        std::optional<std::string> givenName, givenId;
        std::shared_ptr<Texture> picture;
        bool signsIn = true;
        bool isAuthenticated = false;
        int authentications = 0;
        HeldAnswers answers;
    };

    SocialLocalUser& localUser() override { return player; }
    void LoadUsers(const std::vector<std::string>&,
                   std::function<void(const SocialProfiles&)> callback) override {
        // The ids are ignored: each lookup gives the whole list, including profiles that were not
        // asked for.
        callback(users);
    }
    void ReportProgress(const std::string& id, double progress, std::function<void(bool)> callback) override {
        reports.emplace_back(id, progress);
        // Callers may pass an empty function here, and calling that would throw
        // std::bad_function_call.
        if (callback) callback(true);
    }
    void LoadAchievements(
        std::function<void(const std::optional<std::vector<SocialAchievement>>&)> callback) override {
        callback(achievements);
    }

    LocalUser player;
    SocialProfiles users;
    // Starts as an empty list, which reaches the callback as a different answer from no list at
    // all.
    std::optional<std::vector<SocialAchievement>> achievements = std::vector<SocialAchievement>();
    std::vector<std::pair<std::string, double>> reports;
};

/// The Apple devices' native side, which vouches for the player with the token that the test gives.
struct ScriptedGameCenterBridge final : GameCenterBridge {
    bool isAvailable() const override { return true; }
    void LoadAchievements(AchievementsReceiver receiver) override {
        // Nothing here calls a receiver. The test picks one from the list and calls it when the
        // answer should arrive.
        receivers.push_back(std::move(receiver));
    }
    void GetIdentityVerification(std::function<void(const std::string&)> callback) override {
        callback(token);
    }

    std::string token;
    std::vector<AchievementsReceiver> receivers;
};
