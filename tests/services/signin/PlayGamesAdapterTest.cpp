/*
 * Tests the adapter that puts the Play Games service behind the Social interface, with a scripted
 * service in place of the real one. Activation makes the adapter the active platform, a sign-in
 * gives it a player, and progress reports then become increments or unlocks worked out from the
 * loaded achievement list. The scripted service notes each call it gets and can hold its answers
 * back, which lets the tests look at the state between a request and its answer. The picture tests
 * fetch photos from a loopback server or take images from the service.
 */
#include "host/core/Exceptions.h"
#include "host/graphics/Png.h"
#include "services/signin/DroidkinGooglePlayGameSocialPlatform.h"
#include "services/signin/SignInTest.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = GamesAchievement::Type;

// Reports go through Social::Active(), so a test must activate the adapter before it calls Report.
class PlayGamesAdapter : public SignInTest {
protected:
    /// The adapter, active, with the player signed in.
    DroidkinGooglePlayGameSocialPlatform& SignedIn() {
        DroidkinGooglePlayGameSocialPlatform& adapter = Activated();
        // false asks for an interactive sign-in; true would make it a silent one.
        adapter.Authenticate([](bool) {}, false);
        return adapter;
    }

    // Expects the activation to answer within the call, as no frame runs here. The cast throws if
    // another platform is the active one.
    DroidkinGooglePlayGameSocialPlatform& Activated() {
        std::optional<bool> activated;
        DroidkinGooglePlayGameSocialPlatform::Activate(
            ServerClientId, [&](bool success) { activated = success; }, coroutineManager);
        EXPECT_EQ(activated, true);
        return dynamic_cast<DroidkinGooglePlayGameSocialPlatform&>(Social::Active());
    }

    /// Reports, and says how the report was answered: "yes", "no", or "" while it waits.
    std::shared_ptr<std::string> Report(const std::string& id, double progress) {
        // Shared with the callback, because a held answer may come long after this method has
        // returned.
        auto answer = std::make_shared<std::string>();
        Social::Active().ReportProgress(id, progress,
                                        [answer](bool success) { *answer = success ? "yes" : "no"; });
        return answer;
    }

    // Copies the words as they stand now; a report still waiting shows as "".
    static std::vector<std::string> Answers(const std::vector<std::shared_ptr<std::string>>& answers) {
        std::vector<std::string> words;
        for (const auto& answer : answers) words.push_back(*answer);
        return words;
    }
};

TEST_F(PlayGamesAdapter, ActivatesOnceARun) {
    games().availability = 2;
    DroidkinGooglePlayGameSocialPlatform& adapter = Activated();
    EXPECT_EQ(games().madeAvailable, 1);
    // The second activation returns the same adapter and leaves the list of sign-in options at one
    // entry, so the service is not set up again.
    EXPECT_EQ(&Activated(), &adapter);
    ASSERT_EQ(games().signInOptions.size(), 1u);
    EXPECT_EQ(games().signInOptions[0].serverClientId, ServerClientId);
    EXPECT_TRUE(games().signInOptions[0].requestsPlayerId);
    EXPECT_FALSE(games().signInOptions[0].forcesRefreshToken);
}

TEST_F(PlayGamesAdapter, FailsWhereTheServiceCannotBeMadeUsable) {
    games().availability = 2;
    games().canBeMadeAvailable = false;
    std::optional<bool> activated;
    DroidkinGooglePlayGameSocialPlatform::Activate(
        ServerClientId, [&](bool success) { activated = success; }, coroutineManager);
    EXPECT_EQ(activated, false);
    // A failed activation leaves the platform's own social service in place.
    EXPECT_EQ(&Social::Active(), platform.social.get());
}

TEST_F(PlayGamesAdapter, ASignInGivesThePlayerOrTheStatusName) {
    DroidkinGooglePlayGameSocialPlatform& adapter = Activated();
    games().account = nullptr;
    std::vector<std::string> answers;
    // The error is empty on success and otherwise holds the name of the service's status.
    const auto note = [&](bool authenticated, const std::optional<std::string>& error) {
        answers.push_back(fmt::format("{} {}", authenticated, error.value_or("-")));
    };
    adapter.localUser().Authenticate(note, true);

    games().SetPlayer("g-ada", "Ada", AuthCode);
    adapter.localUser().Authenticate(note, false);
    EXPECT_THAT(answers, ElementsAre("false STATUS_4", "true -"));
    EXPECT_THAT(games().signIns, ElementsAre("silent", "interactive"));
    EXPECT_EQ(adapter.localUser().id(), "g-ada");
    EXPECT_EQ(adapter.localUser().userName(), "Ada");
    EXPECT_EQ(adapter.GetAuthenticationToken(), AuthCode);

    // After the logout the id is null while the token is an empty string, so callers have to test
    // the two differently. An empty callback is accepted.
    adapter.Logout({});
    EXPECT_FALSE(adapter.localUser().authenticated());
    EXPECT_EQ(adapter.localUser().id(), std::nullopt);
    EXPECT_EQ(adapter.GetAuthenticationToken(), "");
    EXPECT_EQ(adapter.achievementClient(), nullptr);
}

// The step to reach is the percentage of ten steps, rounded with halves going to the even
// neighbour, and only the difference from the current steps is sent. For "a" that is 4 - 3 = 1.
// For "e" the target 4 lies below the current 6, so nothing is sent and no step is taken back.
TEST_F(PlayGamesAdapter, AnIncrementSendsOnlyTheStepsThatAreMissing) {
    struct Case {
        std::string id;
        int currentSteps;
        double percent;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {Case{"a", 3, 35, {"increment a by 1"}}, // 3.5 steps round to 4
                                     Case{"b", 2, 25, {}},                   // 2.5 round to 2
                                     Case{"c", 0, 100, {"increment c by 10"}}, Case{"d", 10, 100, {}},
                                     Case{"e", 6, 40, {}}};
    // The list is optional and has to exist before anything can be added to it.
    games().achievementList.emplace();
    for (const Case& c : cases) {
        games().achievementList->push_back(
            {.id = c.id, .type = Type::Incremental, .totalSteps = 10, .currentSteps = c.currentSteps});
    }
    SignedIn().achievements();
    for (const Case& c : cases) {
        games().sent.clear();
        // A report with nothing left to send is answered "yes" as well.
        EXPECT_EQ(*Report(c.id, c.percent), "yes") << c.id;
        EXPECT_EQ(games().sent, c.sent) << c.id;
    }
}

TEST_F(PlayGamesAdapter, StepsSentAreCountedSoThatReportsDoNotOvershoot) {
    games().achievementList = {{.id = "a", .type = Type::Incremental, .totalSteps = 10}};
    DroidkinGooglePlayGameSocialPlatform& adapter = SignedIn();
    ASSERT_TRUE(adapter.achievements());

    // Held only once the list is in, so the answers kept back are those of the increments.
    games().achievementAnswers.isHolding = true;
    const auto first = Report("a", 50);
    const auto again = Report("a", 50);
    const auto further = Report("a", 70);
    // The 5 steps are counted as soon as they are sent. The second report of 50 percent therefore
    // finds nothing missing and is answered at once, and the one of 70 percent sends 7 - 5 = 2.
    EXPECT_THAT(games().sent, ElementsAre("increment a by 5", "increment a by 2"));
    EXPECT_THAT(Answers({first, again, further}), ElementsAre("", "yes", ""));

    while (games().achievementAnswers.LetOneGo()) {
    }
    EXPECT_THAT(Answers({first, again, further}), ElementsAre("yes", "yes", "yes"));
    // The answers do not count the steps a second time: 5 + 2 stays 7.
    EXPECT_EQ(adapter.achievements()->at(0).currentSteps, 7);
    EXPECT_EQ(*Report("a", 70), "yes");
    EXPECT_THAT(games().sent, ElementsAre("increment a by 5", "increment a by 2"));
}

// Steps counted on sending are taken back when the service refuses them; otherwise the second
// report would find nothing missing and never reach the service.
TEST_F(PlayGamesAdapter, AFailedIncrementIsSentAgainByTheNextReport) {
    games().achievementList = {{.id = "a", .type = Type::Incremental, .totalSteps = 10}};
    SignedIn();
    games().succeeds = false;
    EXPECT_EQ(*Report("a", 30), "no");
    games().succeeds = true;
    EXPECT_EQ(*Report("a", 30), "yes");
    EXPECT_THAT(games().sent, ElementsAre("increment a by 3", "increment a by 3"));
}

TEST_F(PlayGamesAdapter, APlainAchievementIsUnlockedOnlyAtAHundredPercent) {
    games().achievementList = {{.id = "p", .type = Type::Plain}};
    SignedIn();
    EXPECT_EQ(*Report("p", 0), "yes");
    // Short of a hundred percent the report succeeds without a call to the service, as a plain
    // achievement has no steps to record.
    EXPECT_EQ(*Report("p", 99.9), "yes");
    EXPECT_THAT(games().sent, IsEmpty());
    EXPECT_EQ(*Report("p", 100), "yes");
    EXPECT_THAT(games().sent, ElementsAre("unlock p"));
}

TEST_F(PlayGamesAdapter, ReportsBeforeTheListWaitForItAndGoInOrder) {
    games().achievementList = {{.id = "a", .type = Type::Incremental, .totalSteps = 10},
                               {.id = "p", .type = Type::Plain}};
    games().achievementAnswers.isHolding = true;
    DroidkinGooglePlayGameSocialPlatform& adapter = SignedIn();
    const auto a = Report("a", 40);
    const auto unknown = Report("gone", 100);
    const auto p = Report("p", 100);
    // Three reports wait on a single load of the list.
    EXPECT_EQ(games().achievementLoads, 1);
    EXPECT_EQ(adapter.pendingRequest().size(), 3u);

    std::optional<bool> loaded;
    // Becomes true only for a list that is present and empty, even though the service has two
    // achievements.
    adapter.LoadAchievements([&](const auto& list) { loaded = list && list->empty(); });
    // Lets the list in, which empties the pending queue in order. The id missing from the list
    // fails at once, while the other two now wait for answers of their own.
    games().achievementAnswers.LetOneGo();
    EXPECT_THAT(games().sent, ElementsAre("increment a by 4", "unlock p"));
    EXPECT_THAT(adapter.pendingRequest(), IsEmpty());
    EXPECT_THAT(Answers({a, unknown, p}), ElementsAre("", "no", ""));

    games().achievementAnswers.LetOneGo();
    games().achievementAnswers.LetOneGo();
    games().achievementAnswers.LetOneGo();
    EXPECT_THAT(Answers({a, unknown, p}), ElementsAre("yes", "no", "yes"));
    EXPECT_EQ(loaded, true);
}

TEST_F(PlayGamesAdapter, AReportThatCannotBeSentFailsRatherThanWaitForEver) {
    games().achievementList = std::nullopt;
    DroidkinGooglePlayGameSocialPlatform& adapter = SignedIn();
    // The load at sign-in has already failed. Holding the answers from here on shows the report
    // waiting for another load, and failing with it.
    games().achievementAnswers.isHolding = true;
    const auto beforeAFailedLoad = Report("a", 50);
    EXPECT_EQ(*beforeAFailedLoad, "");
    games().achievementAnswers.LetOneGo();
    EXPECT_EQ(*beforeAFailedLoad, "no");
    games().achievementAnswers.isHolding = false;
    EXPECT_EQ(adapter.achievements(), std::nullopt);

    adapter.Logout({});
    // Without a signed-in player the report fails at once and is not queued.
    EXPECT_EQ(*Report("a", 50), "no");
    EXPECT_THAT(games().sent, IsEmpty());
    EXPECT_THAT(adapter.pendingRequest(), IsEmpty());
}

TEST_F(PlayGamesAdapter, TheLeaderboardsFriendsAndScreensAreNotOffered) {
    DroidkinGooglePlayGameSocialPlatform& adapter = SignedIn();
    SocialLeaderboard board;
    // Each call is wrapped so that it can throw by itself; the index in the message tells which
    // one did not.
    const std::vector<std::function<void()>> unsupported = {
        [&] { adapter.CreateAchievement(); },
        [&] { adapter.CreateLeaderboard(); },
        [&] { adapter.GetLoading(board); },
        [&] { adapter.LoadAchievementDescriptions({}); },
        [&] { adapter.LoadFriends(adapter.localUser(), {}); },
        [&] { adapter.LoadScores("board", {}); },
        [&] { adapter.LoadScores(board, {}); },
        [&] { adapter.LoadUsers({"g-bob"}, {}); },
        [&] { adapter.ReportScore(1, "board", {}); },
        [&] { adapter.ShowAchievementsUI(); },
        [&] { adapter.ShowLeaderboardUI(); },
        [&] { adapter.localUser().friends(); },
        [&] { adapter.localUser().underage(); },
        [&] { adapter.localUser().isFriend(); },
        [&] { adapter.localUser().state(); },
        [&] { adapter.localUser().LoadFriends({}); }};
    for (std::size_t i = 0; i < unsupported.size(); ++i) {
        EXPECT_THROW(unsupported[i](), NotImplementedException) << i;
    }
}

class PlayerPictures : public PlayGamesAdapter {
protected:
    // Replaces the account with a changed copy, so whoever holds the old one sees no change. Call
    // it before signing in, as the adapter gets its account there.
    void WithPhotoAt(const std::string& path) {
        auto account = std::make_shared<GamesAccount>(*games().account);
        account->photoUrl = server.UrlOf(path);
        games().account = account;
    }

    static Bitmap Picture(Vec2i size) { return Bitmap(size, Pixel{200, 80, 40, 255}); }

    LoopbackServer server;
};

TEST_F(PlayerPictures, ThePhotoIsFetchedOnceAndTakesThePlaceOfTheDefault) {
    server.Serve("/ada.png", {.body = Png::Encode(Picture({3, 2}))});
    WithPhotoAt("/ada.png");
    DroidkinSocialLocalUser& user = SignedIn().localUser();

    // The default of one pixel is returned at once and the fetch goes on behind it. The same
    // texture later takes on the photo, so a holder of the pointer need not ask again.
    const std::shared_ptr<Texture> image = user.image();
    EXPECT_EQ(image->size(), Vec2i(1, 1));
    ASSERT_TRUE(Eventually([&] {
        RunFrames();
        return user.imageDownloaded();
    }));
    EXPECT_EQ(image->size(), Vec2i(3, 2));
    EXPECT_EQ(user.image(), image);
    // Leaves time for a second fetch to show itself.
    RunFor(0.5);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(PlayerPictures, AFetchThatFailsLeavesTheDefault) {
    server.Serve("/missing.png", {.status = 404});
    server.Serve("/garbage.png", {.body = Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}});
    for (const std::string path : {"/missing.png", "/garbage.png"}) {
        SCOPED_TRACE(path);
        // A new run gives a user without a picture, so the second path is fetched afresh.
        Relaunch();
        WithPhotoAt(path);
        DroidkinSocialLocalUser& user = SignedIn().localUser();
        const std::shared_ptr<Texture> image = user.image();
        const std::size_t before = server.requests().size();
        // Waits for the request to reach the server, because imageDownloaded never turns true
        // here. The second of frames that follows lets the answer be dealt with.
        ASSERT_TRUE(Eventually([&] {
            RunFrames();
            return server.requests().size() > before;
        }));
        RunFor(1);
        EXPECT_FALSE(user.imageDownloaded());
        EXPECT_EQ(image->size(), Vec2i(1, 1));
        log.TakeWarnings();
    }
}

TEST_F(PlayerPictures, AnIconComesFromTheServiceInItsHighResolution) {
    games().player->hasIconImage = true;
    games().player->iconImageUri = "content://icon";
    games().player->hasHiResImage = true;
    games().player->hiResImageUri = "content://hi-res";
    games().images["content://hi-res"] = Picture({4, 4});
    DroidkinSocialLocalUser& user = SignedIn().localUser();
    // No frame runs in between: the first call already returns the service's image, and the
    // smaller icon is never loaded.
    EXPECT_EQ(user.image()->size(), Vec2i(4, 4));
    EXPECT_THAT(games().loadedImages, ElementsAre("content://hi-res"));
    EXPECT_TRUE(user.imageDownloaded());
}

TEST_F(PlayerPictures, ASignOutDestroysThePicture) {
    games().player->hasIconImage = true;
    games().player->iconImageUri = "content://icon";
    games().images["content://icon"] = Picture({2, 2});
    DroidkinGooglePlayGameSocialPlatform& adapter = SignedIn();
    // A weak pointer does not keep the texture alive, so its expiry shows that the adapter dropped
    // the last owner.
    const std::weak_ptr<Texture> before = adapter.localUser().image();
    adapter.Logout({});
    EXPECT_TRUE(before.expired());
    EXPECT_FALSE(adapter.localUser().imageDownloaded());
    // Asking again after the sign-out gives a fresh default.
    EXPECT_EQ(adapter.localUser().image()->size(), Vec2i(1, 1));
}

} // namespace
