/*
 * Runs the whole game on a scripted platform and checks what reaches the attribution service, the
 * analytics endpoint and the callers of the ad manager. The fixture launches the game with the
 * wrapper in its first scene, and the tests then move it frame by frame to the main menu or
 * through a restart. Attributions are handed in through the scripted service and read back as
 * posted events, while ad events are raised on the ad manager and read back as tracked tokens. The
 * last test also drives the placeholder ad provider directly, by tapping its buttons.
 */
#include <optional>

#include "app/Game.h"
#include "app/GameServices.h"
#include "app/MainController.h"
#include "app/attribution/AdjustBehaviour.h"
#include "app/launch/AppLauncher.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "host/Host.h"
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"
#include "host/ui/canvas/Canvas.h"
#include "host/ui/controls/Button.h"
#include "playtest/Playtest.h"
#include "playtest/platform/ScriptedAttributionService.h"
#include "services/ads/AdManager.h"
#include "services/ads/items/InterstitialVideoAdItem.h"
#include "services/ads/providers/FakeAdProvider.h"
#include "services/ads/providers/FakeAdView.h"
#include "support/AnalyticsEndpoint.h"
#include "support/TestLog.h"

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr const char* AppToken = "q7w3e9r1t5y2";

/// The whole game on the scripted platform, whose attribution service answers, with the attribution wrapper
/// where the game starts.
class AttributionWrapper : public testing::Test {
protected:
    AttributionWrapper() { Launch(); }
    ~AttributionWrapper() override {
        // The playtest was built on the host, so it goes first; the platform outlives both.
        playtest.reset();
        host.reset();
    }

    void Launch() {
        HostOptions options = GameHostOptions();
        options.seed = 1;
        options.isRepeatable = true;
        host = std::make_unique<Host>(platform, options);
        StartGame();
        // The wrapper has to be there before the first frame, so that this frame already starts
        // the attribution service.
        AddWrapper();
        playtest.emplace(platform, *host);
        playtest->RunFrame();
    }

    /// As the loading scene would have it.
    static Ref<SceneObject> AddWrapper() {
        const Ref<SceneObject> object = SceneObject::Create("Attribution");
        object->AddComponent<AdjustBehaviour>();
        return object;
    }

    void RunUntilMainMenu() {
        playtest->RunUntil("main menu", [] {
            // The scene's name alone is not enough: the tests go on to use the services that stand
            // behind a loaded user.
            return World::Get().activeScene().name() == "MainMenu" && MainController::instance()->localUser();
        });
    }

    void Restart() {
        AppLauncher::instance()->RestartApp();
        // Without this wait, a RunUntilMainMenu that follows could be satisfied by the main menu
        // that is being left.
        playtest->RunUntil("loading scene",
                           [] { return World::Get().activeScene().name() == "ApplicationLoading"; });
    }

    // Runs frames for as long as answers are awaited, so that events still on their way are
    // included. Taking the events empties the list, and a second call gives only what came since.
    std::vector<PostedEvent> Arrivals() {
        while (AnalyticsEndpoint::AwaitAnswers()) playtest->RunFrame();
        return endpoint.TakeEvents();
    }

    std::vector<PostedEvent> ArrivedAttributions() {
        std::vector<PostedEvent> found;
        for (PostedEvent& event : Arrivals())
            if (event.name() == "adjustAttribution") found.push_back(std::move(event));
        return found;
    }

    // Asked for anew on each call, because a restart puts other services in place.
    static AdManager& adManager() { return *MainController::instance()->services().adManager; }
    ScriptedAttributionService& service() { return platform.scriptedAttribution(); }

    TestLog log;
    AnalyticsEndpoint endpoint;
    // The variables are set before the constructor's body launches the game, and as members go in
    // reverse order, they last until the host is gone.
    ScopedVariable appToken_{"GLIMMERWHARFS_ATTRIBUTION_APP_TOKEN", AppToken};
    // Pairs of an event and the token it is tracked under, parted by commas.
    ScopedVariable eventTokens_{"GLIMMERWHARFS_ATTRIBUTION_EVENT_TOKENS", "AD_VIEW=v13w0k,AD_CLICK=c1ck3d"};
    ScriptedPlatform platform;
    std::unique_ptr<Host> host;
    std::optional<Playtest> playtest;
};

TEST_F(AttributionWrapper, StartsTheServiceOnceForProductionAndKeepsItsTokenOutOfTheLog) {
    // Launch has already run one frame, which is all the service needs to be started.
    ASSERT_EQ(service().starts.size(), 1u);
    const AttributionConfig& config = service().starts.front();
    EXPECT_EQ(config.appToken, AppToken);
    EXPECT_EQ(config.environment, AttributionConfig::Environment::Production);
    EXPECT_EQ(config.logLevel, AttributionConfig::LogLevel::Assertions);
    EXPECT_FALSE(config.opensDeferredDeepLinks);
    RunUntilMainMenu();

    // A restart brings another wrapper with the loading scene, which gives way to the first.
    const Ref<AdjustBehaviour> first = AdjustBehaviour::instance();
    Restart();
    const Ref<SceneObject> second = AddWrapper();
    RunUntilMainMenu();
    // A reference tests false once its object is destroyed, so this shows that the second wrapper
    // removed itself.
    EXPECT_FALSE(second);
    EXPECT_EQ(AdjustBehaviour::instance(), first);
    EXPECT_EQ(service().starts.size(), 1u);

    // All three levels are searched, over the first start and the restart alike.
    for (const std::vector<std::string>& messages : {log.TakeInfos(), log.TakeWarnings(), log.TakeErrors()})
        EXPECT_THAT(messages, Each(Not(HasSubstr(AppToken))));
}

TEST_F(AttributionWrapper, AnAttributionWaitsUntilStartUpAndOnlyTheNewestIsReported) {
    // Both arrive before the launcher is ready. The second takes the place of the first, so a
    // single event with its values is expected below.
    service().Deliver({.network = "Harbour Ads", .trackerName = "spring", .trackerToken = "abc123"});
    service().Deliver({.network = "Lantern Net", .trackerName = "", .trackerToken = "x9y8z7"});
    playtest->RunFrame();
    EXPECT_FALSE(AdjustBehaviour::instance()->isReady());
    EXPECT_TRUE(AdjustBehaviour::instance()->newAttribution());

    RunUntilMainMenu();
    const std::vector<PostedEvent> reported = ArrivedAttributions();
    ASSERT_EQ(reported.size(), 1u);
    const PostedEvent& event = reported.front();
    // Matched as a part of the key list, so other keys may stand before or after these four, but
    // their order among themselves counts.
    EXPECT_THAT(event.keys(), HasSubstr("adjAttrNetwork adjAttrTrackerName adjAttrTrackerToken adjAttrAdid"));
    EXPECT_EQ(event["adjAttrNetwork"], "Lantern Net");
    EXPECT_EQ(event["adjAttrTrackerName"], "");
    EXPECT_EQ(event["adjAttrTrackerToken"], "x9y8z7");
    EXPECT_EQ(event["adjAttrAdid"], "");
    EXPECT_EQ(event.Json("clientVersion"), "") << "Sent as it stands";

    // From a restart until the launcher is ready again, it waits once more.
    Restart();
    // Fields left out keep their defaults; only the advertising id is looked at afterwards.
    service().Deliver({.network = "Pier Promo", .advertisingId = "ad-42"});
    playtest->RunFrame();
    EXPECT_TRUE(AdjustBehaviour::instance()->newAttribution());
    RunUntilMainMenu();
    const std::vector<PostedEvent> again = ArrivedAttributions();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again.front()["adjAttrAdid"], "ad-42");
}

TEST_F(AttributionWrapper, AnAdWatchedToItsEndAndAClickAreTrackedOnceAlsoAfterARestart) {
    RunUntilMainMenu();
    adManager().AdViewedEvent.Raise(false);
    EXPECT_THAT(service().trackedTokens, IsEmpty()) << "An ad closed early";
    adManager().AdViewedEvent.Raise(true);
    adManager().AdClickedEvent.Raise();
    EXPECT_THAT(service().trackedTokens, ElementsAre("v13w0k", "c1ck3d"));

    Restart();
    RunUntilMainMenu();
    // Clears what the first half tracked. If a handler from before the restart were still
    // subscribed, the token would now appear twice.
    service().trackedTokens.clear();
    adManager().AdViewedEvent.Raise(true);
    EXPECT_THAT(service().trackedTokens, ElementsAre("v13w0k"));
}

TEST_F(AttributionWrapper, TheShippedAdsShowNothingAndThePlaceholderAnswersItsButtons) {
    RunUntilMainMenu();
    IDescriptionDatabase& descriptions = *MainController::instance()->services().descriptionDatabase;
    const Ref<InterstitialVideoAdItemDescription> interstitial =
        descriptions.FindDescription<InterstitialVideoAdItemDescription>();
    ASSERT_TRUE(interstitial);
    EXPECT_FALSE(adManager().HasAdProviderAvailable(*interstitial));
    std::vector<std::string> answers;
    // Neither call finds a provider, and both answer before they return, so no frame is needed.
    // The interstitial reports completion, the rewarded ad does not.
    adManager().TryShowInterstitial(
        [&](bool completed) { answers.push_back(fmt::format("interstitial {}", completed)); });
    adManager().TryShowRewardedVideoAd(*interstitial, [&](bool completed, const ImpressionDataPtr&) {
        answers.push_back(fmt::format("rewarded {}", completed));
    });
    EXPECT_THAT(answers, ElementsAre("interstitial true", "rewarded false"));
    EXPECT_FALSE(World::Get().Find<FakeAdView>());
    answers.clear();

    // Switched on by hand, the placeholder's buttons end the ad.
    const Ref<FakeAdProviderDescription> placeholder =
        descriptions.FindDescription<FakeAdProviderDescription>();
    ASSERT_TRUE(placeholder);
    // Made directly from its description, beside the ad manager, which has just reported no
    // provider for the interstitial.
    FakeAdProvider provider(*placeholder);
    // Gives the view half a second to open, then taps the middle of the named button. A failed
    // assertion in here leaves only the lambda, not the test.
    const auto tapButton = [&](std::string_view name) {
        playtest->RunFor(0.5);
        const Ref<FakeAdView> view = World::Get().Find<FakeAdView>();
        ASSERT_TRUE(view);
        for (const Ref<Button>& button : view->object().GetComponentsInChildren<Button>()) {
            if (button->object().name() != name) continue;
            SceneObject& object = button->object();
            // Taps are given in screen points, so the centre goes through the button's root
            // canvas.
            return playtest->Tap(
                Canvas::RootOf(object)->WorldToScreen(RectTransform::Ensure(object).worldBounds().center()));
        }
        FAIL() << "No button " << name;
    };
    const auto answer = [&](bool completed, const ImpressionDataPtr&) {
        answers.push_back(fmt::format("finished {}", completed));
    };
    provider.TryShowInterstitialAd(answer);
    tapButton("Skip");
    provider.TryShowRewardedAd(answer);
    // The view is looked up directly below, without tapButton's wait, so it needs a frame to
    // appear.
    playtest->RunFrame();
    EXPECT_FALSE(World::Get().Find<FakeAdView>()->skipButton) << "A rewarded ad cannot be skipped";
    tapButton("Done");
    // The answer to the last tap and the removal of its view are complete only after another
    // frame.
    playtest->RunFrame();
    EXPECT_THAT(answers, ElementsAre("finished false", "finished true"));
    EXPECT_FALSE(World::Get().Find<FakeAdView>());
}

} // namespace
