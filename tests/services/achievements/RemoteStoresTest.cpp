#include "host/core/TypeBuilder.h"
#include "host/platform/GameCenterBridge.h"
#include "host/platform/NoSocialService.h"
#include "host/scene/SceneObject.h"
#include "services/ServicesTest.h"
#include "services/achievements/Achievement.h"
#include "services/achievements/GameCenterRemoteAchievements.h"
#include "services/achievements/GooglePlayGameServicesRemoteAchievements.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class WinsAchievement;
class WinsAchievementDescription final : public TypedAchievementDescription<WinsAchievement> {};

struct LevelWon final : IGameEventMessage {};

class WinsAchievement final : public TypedAchievement<WinsAchievementDescription, LevelWon> {
public:
    using TypedAchievement::TypedAchievement;
};

/// The social platform with the player's achievements, whose reports are answered only when the test lets
/// one go.
class HeldSocialService final : public NoSocialService {
public:
    /// The oldest report's answer.
    void Answer() {
        const auto answer = std::move(answers.front());
        answers.erase(answers.begin());
        answer(true);
    }

    void ReportProgress(const std::string& id, double progress, std::function<void(bool)> callback) override {
        reports.emplace_back(id, progress);
        answers.push_back(std::move(callback));
    }
    void LoadAchievements(
        std::function<void(const std::optional<std::vector<SocialAchievement>>&)> callback) override {
        callback(achievements);
    }

    std::optional<std::vector<SocialAchievement>> achievements;
    std::vector<std::pair<std::string, double>> reports;
    std::vector<std::function<void(bool)>> answers;
};

/// The Apple devices' native side, which answers when the test does.
struct HeldBridge final : GameCenterBridge {
    bool isAvailable() const override { return true; }
    void LoadAchievements(AchievementsReceiver receiver) override {
        receivers.push_back(std::move(receiver));
    }
    void GetIdentityVerification(std::function<void(const std::string&)> callback) override { callback(""); }

    std::vector<AchievementsReceiver> receivers;
};

class RemoteStores : public ServicesTest {
protected:
    RemoteStores() {
        TypeRegistry::Get().Add<WinsAchievementDescription>();
        content.Add("Achievements/Wins",
                    "{is: WinsAchievementDescription, id: 1, completeValue: 10, "
                    "googlePlayGameServicesId: gp_wins, gameCenterId: gc_wins}");
        wins = content.Load<AchievementDescription>("Achievements/Wins")->CreateAchievement();
        Social::SetActive(social);
        auto held = std::make_unique<HeldBridge>();
        bridge = held.get();
        platform.gameCenter = std::move(held);
    }

    void Report(RemoteAchievements& store, int progress) {
        wins->SetProgressValue(progress);
        store.ReportProgress(*wins);
    }

    std::shared_ptr<HeldSocialService> social = std::make_shared<HeldSocialService>();
    HeldBridge* bridge = nullptr;
    std::shared_ptr<Achievement> wins;
};

TEST_F(RemoteStores, TheGamesServiceHasOneReportInFlightAndOneWaitingWithTheNewestProgress) {
    GooglePlayGameServicesRemoteAchievements store;
    Report(store, 1);
    EXPECT_THAT(social->reports, IsEmpty()) << "Not loaded yet";

    social->achievements = std::vector{SocialAchievement{.id = "gp_wins", .percentCompleted = 10}};
    store.LoadAchievements("p1");
    ASSERT_TRUE(store.ready());
    EXPECT_FLOAT_EQ(store.GetProgress(*wins), 10);

    for (const int progress : {2, 3, 4}) Report(store, progress);
    EXPECT_THAT(store.reportProgressQueues(), ElementsAre(Pair("gp_wins", 2)));
    social->Answer();
    social->Answer();
    EXPECT_THAT(social->reports, ElementsAre(Pair("gp_wins", 20), Pair("gp_wins", 40)));
    EXPECT_THAT(store.reportProgressQueues(), ElementsAre(Pair("gp_wins", 0)));

    // The progress that the service holds is sent again; a list without it makes it 0.
    Report(store, 1);
    social->Answer();
    social->achievements = std::vector<SocialAchievement>();
    store.LoadAchievements("p1");
    EXPECT_FLOAT_EQ(store.GetProgress(*wins), 0);
    EXPECT_EQ(social->reports.size(), 3u);
}

TEST_F(RemoteStores, AWaitingReportThatMeetsAReloadGivesWayToTheNextOne) {
    social->achievements = std::vector<SocialAchievement>();
    GooglePlayGameServicesRemoteAchievements store;
    store.LoadAchievements("p1");
    Report(store, 2);
    Report(store, 3);

    social->achievements.reset();
    store.LoadAchievements("p2");
    EXPECT_FALSE(store.ready());
    social->Answer();
    social->achievements = std::vector<SocialAchievement>();
    store.LoadAchievements("p2");
    Report(store, 5);
    EXPECT_THAT(social->reports, ElementsAre(Pair("gp_wins", 20), Pair("gp_wins", 50)));
}

TEST_F(RemoteStores, GameCenterProgressComesFromTheBridgeAndCountsWhatIsNoNumberAsNothing) {
    const Ref<GameCenterAchievementsPlugin> plugin = GameCenterAchievementsPlugin::instance();
    EXPECT_EQ(GameCenterAchievementsPlugin::instance(), plugin);
    EXPECT_EQ(plugin->object().name(), "GameCenterAchievementsPlugin");
    std::vector<bool> loads;
    {
        GameCenterRemoteAchievements store;
        store.achievementsLoaded.Subscribe(
            &store, [&](bool success, IRemoteAchievements&) { loads.push_back(success); });
        store.LoadAchievements("g1");
        Report(store, 5);
        ASSERT_EQ(bridge->receivers.size(), 1u);
        bridge->receivers[0].onLoadError();
        EXPECT_FALSE(store.ready());

        store.LoadAchievements("g1");
        bridge->receivers[1].onAchievements(R"({"gc_wins": "35.5", "gc_stars": "lots", "gc_moons": 12})");
        ASSERT_TRUE(store.ready());
        EXPECT_THAT(store.achievements(),
                    ElementsAre(Pair("gc_moons", 12), Pair("gc_stars", 0), Pair("gc_wins", 35.5)));
        EXPECT_FLOAT_EQ(store.GetProgress(*wins), 35.5);
        Report(store, 5);
        EXPECT_THAT(social->reports, ElementsAre(Pair("gc_wins", 50)));

        store.LoadAchievements("g1");
        bridge->receivers[2].onAchievements("[not an object");
        EXPECT_FALSE(store.ready());
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(testing::HasSubstr("no JSON object")));
        store.LoadAchievements("g1");
    }
    EXPECT_THAT(loads, ElementsAre(false, true, false));
    EXPECT_FALSE(plugin->GetAchievementsEvent.hasSubscribers()) << "The store has gone";

    plugin->object().DestroyImmediately();
    EXPECT_NE(GameCenterAchievementsPlugin::instance(), plugin);
}

} // namespace
