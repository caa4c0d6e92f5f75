/*
 * Tests the managers that stand between a sign-in platform and the account code: one for Google
 * Play, made by the factory, and one for Game Center, built directly. Both start to sign in by
 * themselves, turn the platform's answer into a login node, and announce the result through events
 * that Heard writes down as words. The Google Play manager begins a frame after it is made, so a
 * listener can be attached in time; the Game Center manager begins in its constructor. Scripted
 * services supply the players and can hold answers back.
 */
#include "foundation/actions/GameActionQueue.h"
#include "foundation/saves/JsonNodeSerializer.h"
#include "host/desktop/DesktopGamesService.h"
#include "host/platform/Device.h"
#include "player/items/LocalUser.h"
#include "services/signin/GameCenterSocialPlatformManager.h"
#include "services/signin/GooglePlayGameServicesSocialPlatformManager.h"
#include "services/signin/ShowGameCenterUnavailableAction.h"
#include "services/signin/SignInTest.h"
#include "services/signin/SocialPlatformFactory.h"
#include "shell/settings/AppRun.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// What a manager tells the account manager, in order, in words.
struct Heard : Tracked {
    // Hears only what is raised after this call; a login without a platform id is noted as "?".
    void Listen(ISocialPlatformManager& manager) {
        manager.AuthenticationEvent.Subscribe(this, [this](bool success, const LoginPtr& login) {
            events.push_back(success ? "signed in " + login->platformId().value_or("?") : "failed");
        });
        manager.LogoutEvent.Subscribe(
            this, [this](SocialPlatform platform) { events.push_back("logout " + EnumName(platform)); });
    }

    std::vector<std::string> events;
};

/// How one `Login` ended.
struct Outcome {
    bool succeeded = false;
    std::optional<std::string> error;
};

// Returns a copy of what is known when Login returns. If the answer is still to come, succeeded is
// false and error is empty; the shared outcome lets the callbacks run later without harm.
Outcome LoginWith(ISocialPlatformManager& manager) {
    auto outcome = std::make_shared<Outcome>();
    manager.Login([outcome] { outcome->succeeded = true; },
                  [outcome](const std::string& error) { outcome->error = error; });
    return *outcome;
}

class SocialPlatforms : public SignInTest {
protected:
    /// The phone's manager, once it has activated and signed in by itself.
    GooglePlayGameServicesSocialPlatformManager& StartGooglePlay() {
        managers = SocialPlatformFactory::CreateManagers(locator, ServerClientId);
        EXPECT_EQ(managers.size(), 1u);
        // The cast is unchecked and relies on the factory making just the Google Play manager for
        // this platform.
        auto& manager = static_cast<GooglePlayGameServicesSocialPlatformManager&>(*managers.at(0));
        // Has to come before the frames, which bring the activation and the first sign-in.
        heard.Listen(manager);
        RunFrames();
        return manager;
    }

    LocalUser NewUser() const { return LocalUser(nullptr, nullptr); }

    // Declared before heard, so the listener is destroyed while the managers still exist.
    SocialPlatformFactory::Managers managers;
    Heard heard;
};

// Without a server client id the factory makes no manager at all.
TEST_F(SocialPlatforms, TheGameAsItShipsHasNoSignInManager) {
    EXPECT_THAT(SocialPlatformFactory::CreateManagers(locator), IsEmpty());
}

TEST_F(SocialPlatforms, AConfiguredManagerActivatesAFrameLaterAndSignsInSilently) {
    managers = SocialPlatformFactory::CreateManagers(locator, ServerClientId);
    ASSERT_EQ(managers.size(), 1u);
    auto& manager = static_cast<GooglePlayGameServicesSocialPlatformManager&>(*managers[0]);
    heard.Listen(manager);
    // Until a frame has run, nothing is available and nothing counts as finished.
    EXPECT_FALSE(manager.isAvailable());
    EXPECT_FALSE(manager.finishedAuthenticating());

    RunFrames();
    EXPECT_TRUE(manager.isAvailable());
    EXPECT_THAT(heard.events, ElementsAre("signed in g-ada"));
    EXPECT_THAT(games().signIns, ElementsAre("silent"));
    EXPECT_EQ(games().signInOptions.at(0).serverClientId, ServerClientId);
    EXPECT_TRUE(manager.isAuthenticated());
    EXPECT_TRUE(manager.finishedAuthenticating());
    EXPECT_EQ(manager.username(), "Ada");
    const auto login = std::dynamic_pointer_cast<const GooglePlayLoginNode>(manager.loginNode());
    ASSERT_TRUE(login);
    EXPECT_EQ(login->authCode, AuthCode);
    EXPECT_EQ(login->googleId, "g-ada");

    // Only the first sign-in after the making is silent.
    EXPECT_TRUE(LoginWith(manager).succeeded);
    EXPECT_THAT(games().signIns, ElementsAre("silent", "interactive"));
}

TEST_F(SocialPlatforms, OnTheFirstLaunchThePlayerIsAskedToSignIn) {
    // Set before the manager starts, since the first sign-in is interactive on a first launch and
    // silent otherwise.
    AppRun::Get().isFirstLaunch = true;
    StartGooglePlay();
    EXPECT_THAT(games().signIns, ElementsAre("interactive"));
}

TEST_F(SocialPlatforms, OnTheDesktopAConfiguredManagerStaysUnavailable) {
    // Replaced before the manager is made. The activation then comes to nothing without raising an
    // event, not even a failure, so a caller must not wait for finishedAuthenticating().
    platform.games = std::make_unique<DesktopGamesService>();
    auto& manager = StartGooglePlay();
    RunFrames(3);
    EXPECT_FALSE(manager.isAvailable());
    EXPECT_FALSE(manager.finishedAuthenticating());
    EXPECT_EQ(manager.loginNode(), nullptr);
    EXPECT_THAT(heard.events, IsEmpty());
    EXPECT_EQ(&Social::Active(), platform.social.get());
}

// The service accepts the player in both cases, but without an auth code or a player id no login
// can be built. The manager then signs out again and raises a logout instead of a failure.
TEST_F(SocialPlatforms, ASignInThatCannotBeProvenLogsOutAndFails) {
    struct Case {
        std::string what;
        std::string authCode;
        bool hasPlayerRecord;
    };
    for (const Case& c : {Case{"no auth code", "", true}, Case{"no player id", AuthCode, false}}) {
        SCOPED_TRACE(c.what);
        // Restores the player record too, which the case without one removes.
        games().SetPlayer("g-ada", "Ada", c.authCode);
        if (!c.hasPlayerRecord) games().player.reset();
        games().signOutAnswers.isHolding = true;
        heard.events.clear();
        auto& manager = StartGooglePlay();

        // The logout waits for the service's sign-out.
        EXPECT_THAT(heard.events, IsEmpty());
        games().signOutAnswers.LetOneGo();
        EXPECT_THAT(heard.events, ElementsAre("logout GooglePlay"));

        // The outcome is copied before the second sign-out is let go, so the error reaches the
        // caller without waiting for it, while the logout event does wait.
        const Outcome outcome = LoginWith(manager);
        games().signOutAnswers.LetOneGo();
        EXPECT_EQ(outcome.error, "Unknown Error");
        EXPECT_THAT(heard.events, ElementsAre("logout GooglePlay", "logout GooglePlay"));
        EXPECT_EQ(manager.loginNode(), nullptr);
        EXPECT_FALSE(manager.authenticated());
        EXPECT_TRUE(manager.finishedAuthenticating());
    }
}

TEST_F(SocialPlatforms, AFailureAfterASuccessKeepsTheFlagButDropsTheLogin) {
    auto& manager = StartGooglePlay();
    ASSERT_TRUE(manager.loginNode());

    // The service loses the player without the manager's knowing.
    dynamic_cast<DroidkinGooglePlayGameSocialPlatform&>(Social::Active()).Logout({});
    games().account = nullptr;
    EXPECT_EQ(LoginWith(manager).error, "Unknown Error");
    EXPECT_THAT(heard.events, ElementsAre("signed in g-ada", "failed"));
    // The flag remembers the earlier success. Only loginNode() tells whether there is a login to
    // use.
    EXPECT_TRUE(manager.authenticated());
    EXPECT_EQ(manager.loginNode(), nullptr);
    EXPECT_TRUE(manager.finishedAuthenticating());
}

TEST_F(SocialPlatforms, OnlyTheSignedInPlayersOwnIdIsAuthenticatedAndLinked) {
    auto& manager = StartGooglePlay();
    struct Case {
        std::optional<std::string> googleId;
        bool isLinked, isAuthenticatedAndLinked;
    };
    // A null id and an empty one both count as not linked. "g-bob" is linked, but not to the
    // player who is signed in.
    for (const Case& c : {Case{std::nullopt, false, false}, Case{"", false, false},
                          Case{"g-bob", true, false}, Case{"g-ada", true, true}}) {
        LocalUser user = NewUser();
        user.googleId = c.googleId;
        EXPECT_EQ(manager.IsLinked(user), c.isLinked) << c.googleId.value_or("null");
        EXPECT_EQ(manager.IsAuthenticatedAndLinked(user), c.isAuthenticatedAndLinked)
            << c.googleId.value_or("null");
    }

    LocalUser user = NewUser();
    // Writes the signed-in player's id into the user, which is what makes the check after the
    // logout meaningful: the user is still linked, but nobody is authenticated.
    manager.SetPlatformId(user);
    EXPECT_EQ(user.googleId, "g-ada");
    manager.Logout();
    EXPECT_FALSE(manager.IsAuthenticatedAndLinked(user));
    // The record is still there after a logout, with an empty id.
    EXPECT_EQ(manager.localGameUser()->uid, "");
}

TEST_F(SocialPlatforms, TheSamePlayerKeepsTheirRecordAndAchievementsAndAnotherGetsFreshOnes) {
    // Held so that the test can subscribe before the list arrives; otherwise the load event would
    // be missed.
    games().achievementAnswers.isHolding = true;
    auto& manager = StartGooglePlay();
    std::vector<bool> loads;
    manager.remoteAchievementsLoadedEvent.Subscribe(&heard, [&](bool success) { loads.push_back(success); });
    games().achievementAnswers.LetOneGo();
    EXPECT_THAT(loads, ElementsAre(true));
    EXPECT_TRUE(manager.remoteAchievements()->ready());

    LocalGameUser* const ada = manager.localGameUser();
    ASSERT_TRUE(LoginWith(manager).succeeded);
    // The same address means that the record was kept and not rebuilt, and the load count shows
    // that the achievements were not fetched again.
    EXPECT_EQ(manager.localGameUser(), ada);
    EXPECT_EQ(games().achievementLoads, 1);

    games().SetPlayer("g-bob", "Bob", "auth-code-of-bob");
    ASSERT_TRUE(LoginWith(manager).succeeded);
    EXPECT_NE(manager.localGameUser(), ada);
    EXPECT_EQ(manager.localGameUser()->uid, "g-bob");
    EXPECT_EQ(manager.username(), "Bob");
    EXPECT_EQ(games().achievementLoads, 2);
    games().achievementAnswers.LetOneGo();
    EXPECT_THAT(loads, ElementsAre(true)); // each load drops the handlers of the one before
    EXPECT_THAT(heard.events, ElementsAre("signed in g-ada", "signed in g-ada", "signed in g-bob"));
}

class GameCenter : public SignInTest {
protected:
    // The facts, the player and the token must be in place before Start, because the manager reads
    // them while it is being constructed.
    GameCenter() {
        platform.scriptedDevice().givenFacts.platform = RuntimePlatform::IOS;
        social().player.givenId = "apple-ada";
        social().player.givenName = "Ada";
        gameCenter().token =
            R"({"publicKeyUrl": "https://keys.test/ada.cer", "salt": "c2FsdA==", "signature": "c2lnbmVk", "timestamp": 1767052800})";
    }

    GameCenterSocialPlatformManager& Start() {
        // The manager gets plain pointers to the queue and the serializer, which it does not own.
        // When Start is called again, the new manager is complete before the old one is destroyed.
        manager =
            std::make_unique<GameCenterSocialPlatformManager>(&queue, coroutineManager, serializer.get());
        heard.Listen(*manager);
        return *manager;
    }

    std::vector<std::string> QueuedTitles() {
        std::vector<std::string> titles;
        while (const auto action = queue.FindQueuedGameAction<ShowGameCenterUnavailableAction>()) {
            titles.push_back(action->title());
            // Without the reset the same action would be found again and the loop would not end.
            // It also leaves the queue empty for the next check.
            queue.Reset();
        }
        return titles;
    }

    // Like the queue, declared before the manager and so destroyed after it.
    std::shared_ptr<Corvantine::Serialization::Json::JsonNodeSerializer> serializer =
        Corvantine::Serialization::Json::JsonNodeSerializer::CreateStandard("Glimmerwharfs");
    GameActionQueue queue{locator};
    std::unique_ptr<GameCenterSocialPlatformManager> manager;
    Heard heard;
};

TEST_F(GameCenter, SignsInWithTheBridgesProofOfIdentity) {
    Start();
    EXPECT_THAT(heard.events, IsEmpty()); // the answer came inside the constructor
    // The id comes from the social player and the other fields from the bridge's token. Salt and
    // signature are passed on as the text they arrived in.
    const auto login = std::dynamic_pointer_cast<const GameCenterLoginNode>(manager->loginNode());
    ASSERT_TRUE(login);
    EXPECT_EQ(login->appleId, "apple-ada");
    EXPECT_EQ(login->publicKeyUrl, "https://keys.test/ada.cer");
    EXPECT_EQ(login->salt, "c2FsdA==");
    EXPECT_EQ(login->signature, "c2lnbmVk");
    EXPECT_EQ(login->timestamp, 1767052800);
    EXPECT_TRUE(manager->isAuthenticated());
    EXPECT_TRUE(manager->finishedAuthenticating());

    LocalUser user(nullptr, nullptr);
    manager->SetPlatformId(user);
    EXPECT_EQ(user.appleId, "apple-ada");
}

TEST_F(GameCenter, FailsAtOnceOffTheAppleDevices) {
    platform.scriptedDevice().givenFacts.platform = RuntimePlatform::Android;
    Start();
    // Off the Apple devices the player is never asked, and the manager is finished at once without
    // a login.
    EXPECT_EQ(social().player.authentications, 0);
    EXPECT_TRUE(manager->finishedAuthenticating());
    EXPECT_EQ(manager->loginNode(), nullptr);
}

TEST_F(GameCenter, GivesUpAfterFiveSecondsAndStillHearsALateAnswer) {
    social().player.answers.isHolding = true;
    Start();
    // 4.9 seconds lie within the limit of five; the next 0.2 bring the total to 5.1 and past it.
    RunFor(4.9);
    EXPECT_FALSE(manager->finishedAuthenticating());
    RunFor(0.2);
    EXPECT_TRUE(manager->finishedAuthenticating());
    EXPECT_THAT(heard.events, ElementsAre("failed"));

    // Giving up does not end the listening: the late answer still signs the player in.
    social().player.answers.LetOneGo();
    EXPECT_THAT(heard.events, ElementsAre("failed", "signed in apple-ada"));
    // Longer than the limit once more, to show that no second failure follows.
    RunFor(6);
    EXPECT_THAT(heard.events, ElementsAre("failed", "signed in apple-ada"));
}

TEST_F(GameCenter, SignsInAndOutOnlyInTheSystemSettings) {
    Start();
    const LoginPtr login = manager->loginNode();
    // The login succeeds at once for the player already signed in and raises no event; all it adds
    // is the tip.
    EXPECT_TRUE(LoginWith(*manager).succeeded);
    EXPECT_THAT(QueuedTitles(), ElementsAre("GameLoginIOSLoginTip"));

    manager->Logout();
    EXPECT_THAT(QueuedTitles(), ElementsAre("GameLoginIOSLogoutTip"));
    // The logout only queues its tip. The flag and the very same login node stay.
    EXPECT_TRUE(manager->authenticated());
    EXPECT_EQ(manager->loginNode(), login);
    EXPECT_THAT(heard.events, IsEmpty());
    EXPECT_FALSE(manager->canLogout());
}

TEST_F(GameCenter, ThePlatformsStandInPictureIsNoPicture) {
    for (const Vec2i size : {Vec2i{76, 76}, Vec2i{75, 76}}) {
        social().player.picture = Texture::FromBitmap(Bitmap(size));
        Start();
        EXPECT_EQ(manager->localGameUser()->profileImage != nullptr, size.x != 76) << size.x;
    }
}

TEST(LocalGameUsers, KeepAHundredFriendsWhoPlayAndFourHundredWhoDoNot) {
    LocalGameUser user;
    EXPECT_TRUE(user.isAppUser);
    // One friend over each limit: p0 to p99 and n0 to n399 get in, while p100 and n400 are turned
    // away. The two limits are counted apart, so a full list of one kind does not shut out the
    // other.
    for (int i = 0; i < 101; ++i) user.TryToAddFriend({.uid = "p" + std::to_string(i), .isAppUser = true});
    for (int i = 0; i < 401; ++i) user.TryToAddFriend({.uid = "n" + std::to_string(i), .isAppUser = false});
    EXPECT_EQ(user.friends.size(), 500u);
    EXPECT_EQ(user.playingFriendCount, 100);
    EXPECT_EQ(user.nonplayingFriendCount, 400);
    ASSERT_TRUE(user.GetFriend("p99"));
    EXPECT_EQ(user.GetFriend("p100"), nullptr);
    EXPECT_EQ(user.GetFriend("n400"), nullptr);
}

TEST_F(SocialPlatforms, NoAuthCodeOrTokenReachesTheLog) {
    constexpr const char* Signature = "c2VjcmV0LXNpZ25hdHVyZQ==";
    StartGooglePlay();

    // Changed only after Google Play has signed in, so that its auth code has had its chance to be
    // logged.
    platform.scriptedDevice().givenFacts.platform = RuntimePlatform::IOS;
    social().player.givenId = "apple-ada";
    const auto serializer =
        Corvantine::Serialization::Json::JsonNodeSerializer::CreateStandard("Glimmerwharfs");
    GameActionQueue queue{locator};
    // The first token is whole, and the second breaks off after the timestamp's colon, so that
    // reading it fails with the signature already in the text.
    for (const std::string& token : {fmt::format(R"({{"signature": "{}", "timestamp": 1}})", Signature),
                                     fmt::format(R"({{"signature": "{}", "timestamp": )", Signature)}) {
        gameCenter().token = token;
        // The constructor does the whole sign-in, so making the manager and letting it go is
        // enough.
        GameCenterSocialPlatformManager gameCenterManager(&queue, coroutineManager, serializer.get());
    }

    std::vector<std::string> logged = log.TakeInfos();
    // Messages of all three levels are gathered, because a secret in any one of them would count.
    for (auto more : {log.TakeWarnings(), log.TakeErrors()})
        logged.insert(logged.end(), more.begin(), more.end());
    EXPECT_THAT(logged, Not(testing::IsEmpty())); // the damaged token is told of
    for (const std::string& message : logged) {
        EXPECT_THAT(message, Not(HasSubstr(AuthCode)));
        EXPECT_THAT(message, Not(HasSubstr(Signature)));
    }
}

} // namespace
