/*
 * Plays the way into a level and out of it through the shipped scenes: a tap on play, a win, a
 * loss, a continue and giving up. Each test starts with OfferLevel or EnterLevel, calls the
 * GameManager or a button handler directly, and then runs frames until the next view should be
 * there. Lives are compared both in the running game's user and in the saved record. Checks made
 * right after a handler, with no frames between, show what the call itself has done.
 */
#include "gameplay/boosters/ContinueDescription.h"
#include "gameplay/effects/Rewardlet.h"
#include "gameplay/flow/SceneFlowTest.h"
#include "gameplay/screens/LevelFailedOverlay.h"
#include "player/progress/DecorationAreaGroupItem.h"
#include "player/views/DecorationAreaView.h"

namespace {

using GameplaySceneTest = SceneFlowTest;

TEST_F(GameplaySceneTest, TwoTapsOnPlayTakeOneLifeAndTheScreenFollowsTheBackdrop) {
    ASSERT_EQ(user().GetItemCount(lives()), 5);
    // Without an area there is nothing to take a picture of: the backdrop is ready as the scene is served,
    // before the scene's start has anything to wait for.
    ASSERT_TRUE(user().TryRemoveItem(*user().FindItem<DecorationAreaGroupItem>()));
    const Ref<BlockBoosterOverlay> overlay = OfferLevel();
    // Two taps in one frame: both reach the button before the loading view covers it.
    overlay->OnContinueButtonPressed();
    overlay->OnContinueButtonPressed();
    // No frame has run since the taps, so the life is taken and saved by the handler itself, not
    // by the scene that follows, and the second tap takes nothing.
    EXPECT_EQ(user().GetItemCount(lives()), 4);
    EXPECT_EQ(SavedLives(), 4);
    EXPECT_EQ(LoadingViewsTo("Gameplay"), 1);
    for (const Ref<BlockBoosterItemDescription>& booster : levels().GetBlockBoosters()) {
        EXPECT_EQ(booster->blockDescription->name(), "None") << "nothing was picked";
    }

    // Gives the load up to 600 frames and stops as soon as the screen is seen.
    for (int frame = 0; frame < 60 * 10 && !Sight::IsPresent("GameScreen"); ++frame) RunFrames();
    ASSERT_TRUE(Sight::IsPresent("GameScreen")) << "the loading view stayed up";
    const Ref<GameplayBackground> background = World::Get().Find<GameplayBackground>();
    ASSERT_TRUE(background);
    EXPECT_TRUE(background->isReady());
    EXPECT_FALSE(background->areaItem());
    RunFor(0.5);
    EXPECT_FALSE(views().FindView<LoadingView>(false));
    const Ref<GameScreen> screen = views().FindView<GameScreen>(true);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->targets().size(), levels().GetLevel()->targets.size());
}

TEST_F(GameplaySceneTest, WithoutALifePlayOffersLivesAndLeavesTheChoiceUnmade) {
    GiveLives(0);
    const Ref<BlockBoosterOverlay> overlay = OfferLevel();
    overlay->OnContinueButtonPressed();
    RunFor(0.3);
    EXPECT_TRUE(Sight::IsPresent("PurchaseOverlay"));
    EXPECT_EQ(LoadingViewsTo("Gameplay"), 0);
    EXPECT_EQ(user().GetItemCount(lives()), 0);
}

TEST_F(GameplaySceneTest, TheCompleteOverlayLeadsHomeOnceWhenThePlayerLeavesItAndNeverOnAQuitOrRestart) {
    ASSERT_TRUE(EnterLevel());
    int homeLoads = 0;
    // Declared after homeLoads, so it is destroyed first, and with it goes the owner of a
    // subscription that writes to the counter.
    const Tracked listener;
    World::Get().SceneLoaded.Subscribe(listener, [&homeLoads](Scene& scene) {
        if (scene.name() == "MainMenu") ++homeLoads;
    });
    const auto show = [&] {
        const Ref<LevelCompleteOverlay> overlay = views().Show<LevelCompleteOverlay>(
            AssetReference<Template>("Prefabs/Gameplay/LevelCompleteOverlay"),
            [&](LevelCompleteOverlay& view) { view.SetLevel(*levels().GetLevel()); });
        RunFor(0.3);
        return overlay;
    };

    // Each pass raises one of the two flags through a pointer to member, and only while the
    // overlay is destroyed. The flag is down again before the last second runs, so a load that was
    // merely put off would still be counted.
    for (bool AppRun::*leaving : {&AppRun::isQuitting, &AppRun::isRestarting}) {
        const Ref<LevelCompleteOverlay> overlay = show();
        AppRun::Get().*leaving = true;
        overlay->object().Destroy();
        RunFrames(2);
        AppRun::Get().*leaving = false;
        EXPECT_FALSE(overlay);
        EXPECT_EQ(LoadingViewsTo("MainMenu"), 0);
        RunFor(1);
        EXPECT_EQ(homeLoads, 0);
    }

    const Ref<LevelCompleteOverlay> overlay = show();
    overlay->OnContinueButtonPressed();
    // The second tap comes before any frame has run; one load in all shows that it starts no
    // other.
    overlay->OnContinueButtonPressed();
    RunFor(3);
    EXPECT_FALSE(overlay);
    EXPECT_EQ(homeLoads, 1);
    EXPECT_TRUE(Sight::IsPresent("MainMenu"));
}

TEST_F(GameplaySceneTest, AWinGivesTheLifeBackAndWaitsForTheFlyingBlocksBeforeItsOverlay) {
    ASSERT_TRUE(EnterLevel());
    ASSERT_EQ(user().GetItemCount(lives()), 4);
    // The harbour behind the board is a still: the area that it was taken of is gone.
    const Ref<GameplayBackground> background = World::Get().Find<GameplayBackground>();
    EXPECT_TRUE(background->isReady());
    EXPECT_TRUE(background->areaItem());
    EXPECT_TRUE(World::Get().FindAll<DecorationAreaView>(Inactive::Include).empty());
    GameManager& game = *World::Get().Find<GameManager>();
    // No manager plays this block, so it stays until the test destroys it, and the test decides
    // when the wait ends.
    const Ref<SceneObject> flying = SceneObject::Create("Flying");
    flying->AddComponent<BlockClearRewardlet>();

    game.CompleteLevel();
    EXPECT_EQ(user().GetItemCount(lives()), 5);
    EXPECT_EQ(SavedLives(), 5);
    RunFor(1);
    EXPECT_FALSE(views().FindView<LevelCompleteOverlay>(false)) << "a block is still on its way";

    flying->Destroy();
    RunFor(0.5);
    EXPECT_TRUE(views().FindView<LevelCompleteOverlay>(true));
}

TEST_F(GameplaySceneTest, ALossShowsItsBannerAndThenOffersAContinue) {
    ASSERT_TRUE(EnterLevel());
    GameManager& game = *World::Get().Find<GameManager>();
    game.FailLevel();
    RunFor(0.5);
    EXPECT_TRUE(Sight::IsPresent("LevelFailedMessage"));
    EXPECT_FALSE(views().FindView<LevelFailedOverlay>(false)) << "the banner comes first";
    // Two seconds after the loss in all, the same wait that the next test makes in one step.
    RunFor(1.5);
    const Ref<LevelFailedOverlay> offer = views().FindView<LevelFailedOverlay>(true);
    ASSERT_TRUE(offer);
    EXPECT_THAT(Sight::Texts(), testing::Contains("200"));

    // Too few coins: the offer stays, and nothing is taken.
    GiveBoth(Shipped(1001), 150);
    // With 150 coins against a price of 200 the tap fails: the balance is unchanged and no
    // continue is set.
    offer->OnContinueButtonPressed();
    RunFor(0.3);
    EXPECT_TRUE(offer);
    EXPECT_EQ(user().GetItemCount(Shipped(1001)), 150);
    EXPECT_FALSE(game.currentContinue());

    // A tutorial's free continue changes the price at once, and is taken for nothing.
    offer->SetOverrideContinueDescription(&Shipped<ContinueDescription>(52002));
    RunFrames();
    EXPECT_THAT(Sight::Texts(), testing::Contains("Free"));
    EXPECT_FALSE(Sight::IsPresent("Coin")) << "no price, no coin";
    // The balance is still the 150 that was too little a moment ago, so it is the override that
    // lets this tap through.
    offer->OnContinueButtonPressed();
    RunFor(0.5);
    EXPECT_FALSE(offer);
    EXPECT_EQ(user().GetItemCount(Shipped(1001)), 150);
    EXPECT_EQ(game.currentContinue().get(), &Shipped<ContinueDescription>(52002));
}

TEST_F(GameplaySceneTest, GivingUpLeadsToAnotherTryWhoseCancelGoesHome) {
    ASSERT_TRUE(EnterLevel());
    World::Get().Find<GameManager>()->FailLevel();
    RunFor(2);
    const Ref<LevelFailedOverlay> offer = views().FindView<LevelFailedOverlay>(true);
    ASSERT_TRUE(offer);
    offer->OnGiveUpButtonPressed();
    RunFor(0.3);
    const Ref<BlockBoosterOverlay> again = views().FindView<BlockBoosterOverlay>(true);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->mode, BlockBoosterOverlayMode::TryAgain);
    EXPECT_TRUE(offer) << "it waits under the new one";
    // The loading view is counted without running a frame, so the cancel has to open it at once.
    again->OnCancelButtonPressed();
    EXPECT_EQ(LoadingViewsTo("MainMenu"), 1);
}

} // namespace
