/*
 * Drives the booster buttons and the purchase overlay inside a level entered through the scene
 * flow. It checks that the buttons, the armed booster in the game, the instruction overlay and the
 * player's items agree after each step. SetUp must finish before a test touches the screen or the
 * game, since both are looked up there. Buttons are pressed by calling the screen's handler, and
 * time is then run so that overlays can open or close. References to overlays turn false once the
 * overlay is gone, and the tests use this to see that it closed.
 */
#include "foundation/time/DateTime.h"
#include "gameplay/board/Level.h"
#include "gameplay/boosters/BoosterItemDescription.h"
#include "gameplay/boosters/ContinueDescription.h"
#include "gameplay/flow/SceneFlowTest.h"
#include "gameplay/screens/BoosterInstructionOverlay.h"
#include "gameplay/screens/PurchaseOverlay.h"
#include "gameplay/screens/ResourceToggleButton.h"
#include "host/graphics/tiles/TilemapRenderer.h"
#include "player/validation/IValidationService.h"
#include "player/validation/RechargeableCommands.h"
#include "playtest/TutorialsDone.h"

namespace {

// The shipped items.
constexpr int CoinsId = 1001;
constexpr int BombId = 50001;

class GameScreenTest : public SceneFlowTest {
protected:
    // The order matters: tutorials are completed and a frame runs before the level is entered, so
    // none of them starts over the screen under test.
    void SetUp() override {
        // Every booster handed over, and no tutorial in the way.
        CompleteEveryTutorial(locator());
        RunFrames();
        screen = EnterLevel();
        ASSERT_TRUE(screen);
        game = World::Get().Find<GameManager>();
        // Button indexes into this list without a check, so its size is confirmed here first.
        ASSERT_EQ(screen->boosterButtons().size(), 3u);
    }

    BoosterButton& Button(int index) const { return *screen->boosterButtons()[index]; }
    // Calls the handler directly and then runs 0.3 seconds, so that the next check sees the result
    // and not the start of an animation.
    void Press(int index) {
        screen->OnBoosterButtonPressed(Button(index));
        RunFor(0.3);
    }

    Ref<GameScreen> screen;
    Ref<GameManager> game;
};

TEST_F(GameScreenTest, OneBoardBoosterIsArmedAtATimeAndItsOverlayFollowsIt) {
    Press(0);
    EXPECT_TRUE(Button(0).isSelected());
    EXPECT_EQ(game->currentBooster(), Button(0).boosterDescription());
    // This reference is kept to show that the second press reuses the same overlay and does not
    // open another one.
    const Ref<BoosterInstructionOverlay> overlay = screen->boosterOverlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->booster, Button(0).boosterDescription());

    Press(1);
    EXPECT_FALSE(Button(0).isSelected());
    EXPECT_TRUE(Button(1).isSelected());
    EXPECT_EQ(game->currentBooster(), Button(1).boosterDescription());
    EXPECT_EQ(screen->boosterOverlay(), overlay) << "the open overlay switches to the second booster";
    EXPECT_EQ(overlay->booster, Button(1).boosterDescription());

    // Pressing the button that is already armed puts the booster back.
    Press(1);
    EXPECT_FALSE(Button(1).isSelected());
    EXPECT_FALSE(game->currentBooster());
    EXPECT_FALSE(overlay) << "deselecting closes it";
}

TEST_F(GameScreenTest, ABoosterArmedAgainAsItsOverlayEasesOutGetsItsOverlayBack) {
    const TilemapRenderer& board = *game->level()->tilemapRenderer;
    // The board's depth before any booster is armed, to which it must return in the end.
    const int depth = board.sortingOrder();
    // Runs just two frames, so the next press lands while the overlay is still easing out; Press
    // would wait too long for that.
    const auto pressNow = [&](int index) {
        screen->OnBoosterButtonPressed(Button(index));
        RunFrames(2);
    };

    Press(0);
    pressNow(0);
    ASSERT_TRUE(screen->boosterOverlay() && screen->boosterOverlay()->IsClosing()) << "it eases out";
    // The booster is armed again while its old overlay is closing. After the wait there must be an
    // open overlay that does not vanish with the end of the old ease-out.
    pressNow(0);
    RunFor(0.6);
    EXPECT_TRUE(Button(0).isSelected());
    ASSERT_TRUE(screen->boosterOverlay()) << "the booster is armed, so its overlay is up";
    EXPECT_FALSE(screen->boosterOverlay()->IsClosing());
    EXPECT_EQ(screen->boosterOverlay()->booster, Button(0).boosterDescription());
    // Had the closing and the new overlay both lifted the board, it would stand at twice the
    // delta.
    EXPECT_EQ(board.sortingOrder(), depth + BoosterInstructionOverlay::SortOrderDelta) << "lifted once";

    // Put back, armed and put back again, all within the ease-out: nothing stays up.
    pressNow(0);
    // The second booster is armed and put back before the first one's overlay is gone. The wait
    // then proves that no delayed opening follows.
    pressNow(1);
    pressNow(1);
    RunFor(0.6);
    EXPECT_FALSE(game->currentBooster());
    EXPECT_FALSE(screen->boosterOverlay());
    EXPECT_EQ(board.sortingOrder(), depth);
}

TEST_F(GameScreenTest, ThePanelIgnoresBoostersWhileTheBoardTakesNoInput) {
    game->SetAllowInteraction(false);
    Press(0);
    EXPECT_FALSE(Button(0).isSelected());
    EXPECT_FALSE(game->currentBooster());
    EXPECT_FALSE(screen->boosterOverlay());
    // Input comes back on before the second half, so that the states seen there are due to the
    // continue and not to this switch.
    game->SetAllowInteraction(true);

    // During a continue, and after it, empty buttons stay empty.
    GiveBoth(Shipped(BombId), 0);
    RunFrames();
    ASSERT_TRUE(Button(0).isEmpty());
    // The event is raised by hand, with no continue bought. Button 1 has stock, so it is disabled
    // and later active again; button 0 has none and must not change in either direction.
    game->ContinueStart.Raise(Shipped<ContinueDescription>(52001));
    EXPECT_TRUE(Button(0).isEmpty());
    EXPECT_EQ(Button(1).state(), ButtonStateName::Disabled);
    game->ContinueComplete.Raise();
    EXPECT_TRUE(Button(0).isEmpty());
    EXPECT_TRUE(Button(1).isActive());
}

TEST_F(GameScreenTest, AnEmptyBoosterOffersAFullStackDuringTheLevel) {
    const ItemDescription& bomb = Shipped(BombId);
    GiveBoth(bomb, 0);
    RunFrames();
    EXPECT_TRUE(Button(0).isEmpty()) << "it shows the empty state in the frame of the change";

    int purchases = 0;
    // The event is reached through a static function and not through one overlay, so the test can
    // subscribe before the offer exists, with this object as the owner.
    const Tracked listener;
    PurchaseOverlay::PurchaseSuccess().Subscribe(
        listener, [&purchases](const ItemDescription&, int, const CostsDescription&, const Appointment*) {
            ++purchases;
        });
    // An empty button arms nothing and opens the offer instead.
    Press(0);
    EXPECT_FALSE(Button(0).isSelected());
    EXPECT_FALSE(game->currentBooster());
    const Ref<PurchaseOverlay> offer = views().FindView<PurchaseOverlay>(true);
    ASSERT_TRUE(offer);

    // The coins arrive after the offer has opened, so it has to read the balance when the purchase
    // is made.
    GiveBoth(Shipped(CoinsId), 500);
    offer->OnBuyButtonPressed();
    RunFor(0.5);
    EXPECT_EQ(user().GetItemCount(bomb), 3);
    // The stack costs 200: 500 coins become 300, and the bombs go from 0 to 3.
    EXPECT_EQ(user().GetItemCount(Shipped(CoinsId)), 300);
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(offer);
    EXPECT_TRUE(Button(0).isActive());
}

TEST_F(GameScreenTest, AnOfferOfLivesEndsByItselfWhenALifeRechargesFirst) {
    // The offer has to open with no life left, so that the first life to come in is what ends it.
    GiveLives(0);
    const auto& life = static_cast<const LifeItemDescription&>(lives());
    const Ref<PurchaseOverlay> offer =
        PurchaseOverlay::Show(views(), AssetReference<Template>("Prefabs/Gameplay/PurchaseOverlay"),
                              *user().FindItem(life.Id()), "Pre-Match");
    RunFor(0.3);
    ASSERT_TRUE(offer);

    // As a counter on the screen would: the wait ran out, and the life came in.
    user().FindItem(life.Id())->stackableComponent()->SetCount(1);
    // The buy button is not pressed, so only the change in the count can have closed the offer by
    // the end of this wait.
    RunFor(0.5);
    EXPECT_FALSE(offer);
}

TEST_F(GameScreenTest, AFailedPurchaseWithoutAUiTypeIsReportedButNotCounted) {
    const auto& bomb = static_cast<const ResourceItemDescription&>(Shipped(BombId));
    const Ref<PurchaseOverlay> offer = PurchaseOverlay::Show(
        views(), AssetReference<Template>("Prefabs/Gameplay/PurchaseOverlay"), bomb, "");
    // The purchase is replaced by one that fails at once, so the failure does not depend on how
    // many coins the player has.
    offer->tryPurchaseCallback = [](const PurchaseOverlay::Callback&,
                                    const PurchaseOverlay::Callback& onFail) { onFail(); };
    RunFor(0.3);
    offer->OnBuyButtonPressed();
    RunFrames();
    // The missing uiType shows up as a warning, which is taken from the log here, and it does not
    // close the offer.
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr("uiType is null or empty")));
    EXPECT_TRUE(offer) << "it stays for another try";
}

} // namespace
