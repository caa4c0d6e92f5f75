#include "foundation/descriptions/IDescriptionDatabase.h"
#include "host/core/TypeBuilder.h"
#include "player/items/LocalUser.h"
#include "services/ServicesTest.h"
#include "services/ads/AdManager.h"
#include "services/ads/items/BoostVideoAdItem.h"
#include "services/ads/items/GiftVideoAdItem.h"
#include "services/ads/items/InterstitialVideoAdItem.h"
#include "services/ads/providers/FakeAdProvider.h"
#include "services/ads/providers/FakeAdView.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ActivePlaceholderDescription final : FakeAdProviderDescription {
    bool active() const override { return true; }
};

/// A network that takes its time to start.
struct SlowNetwork final : AdProvider<AdProviderDescription> {
    using AdProvider::AdProvider;
    using AdProvider::FireAdClickedEvent;
    using AdProvider::OnInitialized;

    void TryShowRewardedAd(AdCallback callback) override { answer = std::move(callback); }
    void TryShowInterstitialAd(AdCallback callback) override { answer = std::move(callback); }
    void Destroy() override { isDestroyed = true; }

    AdCallback answer;
    bool isDestroyed = false;
};

struct SlowNetworkDescription final : AdProviderDescription {
    std::unique_ptr<IAdProvider> CreateAdProvider() const override {
        auto created = std::make_unique<SlowNetwork>(*this);
        network = created.get();
        return created;
    }

    mutable Ref<SlowNetwork> network;
};

/// Offers every description to every search; the search itself passes over those of other classes.
struct ListedDescriptions final : Tracked, IDescriptionDatabase {
    Ref<Description> FindById(int) override { return {}; }
    Ref<Description> FindFirst(const std::type_info& type) override {
        const auto found =
            std::ranges::find_if(all, [&](const auto& description) { return typeid(*description) == type; });
        return found == all.end() ? nullptr : *found;
    }
    void VisitUntil(const std::type_info&, const Visitor& isDone) override {
        std::ranges::any_of(all, isDone);
    }

    std::vector<Ref<Description>> all;
};

class Ads : public ServicesTest {
protected:
    Ads() {
        TypeRegistry::Get().Add<ActivePlaceholderDescription, SlowNetworkDescription>();
        content.Add("View", "{components: {FakeAdView: {skipButton: Skip}}, children: [{name: Skip}]}");
        Add("Slow", "{is: SlowNetworkDescription, id: 1, _active: true, platforms: [Linux]}");
        Add("Placeholder",
            "{is: ActivePlaceholderDescription, id: 2, platforms: [Linux], fakeAdViewPrefab: View}");
        Add("Group", "{is: AdProviderGroupDescription, id: 3, adProviders: [Slow, Placeholder]}");
        Add("Between",
            "{is: InterstitialVideoAdItemDescription, id: 4, adProviderGroup: Group, resetTime: 600}");
        Add("Gift",
            "{is: GiftVideoAdItemDescription, id: 5, adProviderGroup: Group, resetDuration: 60, "
            "viewsPerReset: 3}");
    }

    void Add(const std::string& path, std::string_view yaml) {
        content.Add(path, yaml);
        descriptions.all.push_back(content.Load<Description>(path));
    }

    void StartManager() {
        ads.emplace(descriptions, &clock);
        ads->localUser = &user.emplace(&descriptions, nullptr);
        ads->AdViewedEvent.Subscribe(
            *ads, [this](bool completed) { heard.push_back(fmt::format("viewed {}", completed)); });
        ads->AdClickedEvent.Subscribe(*ads, [this] { heard.push_back("clicked"); });
    }

    void AskForInterstitial() {
        ads->TryShowInterstitial(
            [this](bool completed) { heard.push_back(fmt::format("interstitial {}", completed)); });
    }

    void AskForRewarded() {
        ads->TryShowRewardedVideoAd(gift(), [this](bool completed, const auto&) {
            heard.push_back(fmt::format("rewarded {}", completed));
        });
    }

    void Pass(double seconds) {
        platform.scriptedClock().Advance(seconds);
        clock.Invalidate();
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
    GiftVideoAdItemDescription& gift() { return *content.Load<GiftVideoAdItemDescription>("Gift"); }
    SlowNetwork& slowNetwork() { return *content.Load<SlowNetworkDescription>("Slow")->network; }
    static Ref<FakeAdView> placeholder() { return World::Get().Find<FakeAdView>(); }

    ListedDescriptions descriptions;
    Corvantine::Time::GameDateTime clock;
    std::optional<LocalUser> user;
    std::optional<AdManager> ads;
    std::vector<std::string> heard;
};

TEST_F(Ads, WithoutAProviderForThisDeviceEveryRequestIsAnsweredAtOnce) {
    platform.scriptedDevice().givenFacts.platform = RuntimePlatform::Android;
    StartManager();
    AskForInterstitial();
    AskForRewarded();
    EXPECT_FALSE(ads->HasAdProviderAvailable(gift()));
    EXPECT_THAT(heard, ElementsAre("interstitial true", "rewarded false"));
}

TEST_F(Ads, ThePreferredNetworkTakesOverOnceItIsReady) {
    StartManager();
    AskForRewarded();
    RunFrames();
    EXPECT_FALSE(placeholder()->skipButton);
    placeholder()->Finish(true);
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("rewarded true", "viewed true"));

    slowNetwork().OnInitialized();
    AskForRewarded();
    EXPECT_FALSE(placeholder());
    slowNetwork().FireAdClickedEvent();
    slowNetwork().answer(false, nullptr);
    EXPECT_THAT(TakeHeard(), ElementsAre("clicked", "rewarded false", "viewed false"));

    ads->Destroy();
    slowNetwork().FireAdClickedEvent();
    EXPECT_TRUE(slowNetwork().isDestroyed);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Ads, AResultWaitsForTheAppToComeBack) {
    StartManager();
    AskForRewarded();
    ads->OnApplicationBackground();
    placeholder()->Finish(true);
    EXPECT_THAT(heard, IsEmpty());
    ads->OnApplicationForeground();
    ads->OnApplicationForeground();
    EXPECT_THAT(heard, ElementsAre("rewarded true", "viewed true"));
}

TEST_F(Ads, AnAdAskedForInAResultGetsItsOwnResult) {
    StartManager();
    ads->TryShowInterstitial([this](bool) { AskForRewarded(); });
    for (const bool completed : {false, true}) {
        placeholder()->Finish(completed);
        RunFrames();
    }
    EXPECT_THAT(heard, ElementsAre("viewed false", "rewarded true", "viewed true"));
}

TEST_F(Ads, InterstitialsKeepTheirDistanceEvenForAFreshUser) {
    StartManager();
    AskForInterstitial();
    RunFrames();
    EXPECT_TRUE(placeholder()->skipButton);
    placeholder()->Finish(false);
    EXPECT_THAT(TakeHeard(), ElementsAre("interstitial false", "viewed false"));
    placeholder()->object().DestroyImmediately();

    StartManager();
    Pass(599);
    AskForInterstitial();
    EXPECT_THAT(TakeHeard(), ElementsAre("interstitial true"));
    Pass(1);
    AskForInterstitial();
    EXPECT_TRUE(placeholder());
}

TEST_F(Ads, WithoutAContextAPlacementWithRequirementsIsNotShown) {
    content.Load<InterstitialVideoAdItemDescription>("Between")->requirements.requirements = {
        std::make_shared<RequirementGroup>()};
    StartManager();
    AskForInterstitial();
    EXPECT_FALSE(placeholder());
    EXPECT_THAT(heard, ElementsAre("interstitial true"));
}

TEST_F(Ads, AGiftRunsOutUntilItsPeriodEndsAlsoAfterASave) {
    const DateTime start = clock.NowUtc();
    GiftVideoAdItem played(gift());
    for (const int second : {0, 10, 20}) played.View(start.AddSeconds(second));

    GiftVideoAdItem loaded(gift());
    loaded.ReadItemNode(*played.WriteItemNode());
    EXPECT_FALSE(loaded.CanClaim(start.AddSeconds(59)));
    EXPECT_TRUE(loaded.CanClaim(start.AddSeconds(60)));
    loaded.View(start.AddSeconds(60));
    EXPECT_EQ(loaded.viewsRemaining(), 2);
}

TEST_F(Ads, ABoostMultipliesEligibleRewardsAndRoundsHalvesToEven) {
    Add("Coin", "{is: ItemDescription, id: 1001}");
    Add("Star", "{is: ItemDescription, id: 1003}");
    Add("Boost", "{is: BoostVideoAdItemDescription, id: 6, eligibleItems: [Coin], boostFactor: 1.5}");
    const auto reward = [&](const char* item, int count) {
        return std::make_shared<ResourceReward>(content.Load<ItemDescription>(item), count);
    };

    std::vector<int> counts;
    const Rewards rewards{reward("Coin", 5), reward("Star", 2), reward("Coin", 3)};
    for (const auto& boosted : content.Load<BoostVideoAdItemDescription>("Boost")->BoostRewards(rewards))
        counts.push_back(boosted->count);
    EXPECT_THAT(counts, ElementsAre(8, 4));
}

} // namespace
