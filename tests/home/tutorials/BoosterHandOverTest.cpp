#include "foundation/actions/IGameActionQueue.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "gameplay/boosters/BoosterItemDescription.h"
#include "gameplay/rules/GameManager.h"
#include "gameplay/screens/BlockBoosterOverlay.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/screens/ResourceToggleButton.h"
#include "home/HomeTest.h"
#include "home/tutorials/commands/UIStepCommands.h"
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"
#include "host/ui/canvas/Label.h"
#include "player/items/LocalUser.h"
#include "player/items/StackableComponent.h"
#include "player/record/LocalUserNodeExtensions.h"
#include "player/tutorials/TutorialDescription.h"
#include "player/tutorials/TutorialManager.h"
#include "player/tutorials/TutorialStateItem.h"
#include "player/user/IUserService.h"
#include "player/validation/IValidationService.h"
#include "playtest/Campaign.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "shell/views/QuitAppView.h"
#include "shell/views/ViewManager.h"

namespace {

constexpr int BombHandOverId = 7021;
constexpr int RocketHorizontalHandOverId = 7022;
constexpr int CircleBlastHandOverId = 7023;
constexpr int CircleBlastId = 7014;
constexpr int BombId = 50001;

/// A player who has seen every tutorial but those of the boosters, on the road into a level.
class BoosterHandOverTest : public HomeTest {
protected:
    BoosterHandOverTest() {
        // In both records, so that a restart finds them done too.
        const auto state = user().FindItem<TutorialStateItem>();
        const Ref<IValidationService> validation = locator().GetService<IValidationService>();
        for (const Ref<TutorialDescription>& tutorial : database().FindDescriptions<TutorialDescription>()) {
            const bool isBoosters = (tutorial->Id() >= 7012 && tutorial->Id() <= 7017) ||
                                    (tutorial->Id() >= 7021 && tutorial->Id() <= 7026);
            if (isBoosters || state->IsCompleted(*tutorial)) continue;
            state->Add(*tutorial);
            validation->CompleteTutorial(*tutorial, {});
        }
        validation->ForceFlush();
        RunFor(0.5);
    }

    IDescriptionDatabase& database() const { return *locator().GetService<IDescriptionDatabase>(); }
    TutorialManager& tutorials() const { return *locator().GetService<TutorialManager>(); }
    const TutorialDescription& Tutorial(int id) const {
        return *database().FindDescription<TutorialDescription>(id);
    }

    Ref<BlockBoosterOverlay> OfferLevel() {
        const Ref<BlockBoosterOverlay> overlay = views().Show<BlockBoosterOverlay>(
            AssetReference<Template>("Prefabs/Gameplay/BlockBoosterOverlay"));
        overlay->mode = BlockBoosterOverlayMode::NewLevel;
        RunFor(0.5);
        return overlay;
    }

    Ref<GameScreen> EnterLevel() {
        OfferLevel()->OnContinueButtonPressed();
        EXPECT_TRUE(RunUntil([] { return Sight::IsPresent("GameScreen"); }, 10));
        RunFor(1);
        return views().FindView<GameScreen>(true);
    }

    /// Runs a tutorial as its moment would, and lets it finish.
    void HandOver(int id) {
        tutorials().ForceStartTutorial(Tutorial(id));
        RunFor(0.5);
    }

    void RunLockCommand(bool lock, const char* tag) {
        ToggleLockableUIStepCommand command;
        command.lockUI = lock;
        command.uiTagNames = {UITagName(tag)};
        command.AssignServices(locator());
        command.Run();
        RunFrames();
    }

    void TapButton(const ResourceToggleButton& button) {
        const auto centre = Sight::CentreOf(button.object());
        ASSERT_TRUE(centre) << button.object().path() << " is not on the screen";
        Tap(*centre);
        RunFor(0.3);
    }

    /// The finished look: the locked face with its padlock, and no count.
    static bool LooksLocked(const ResourceToggleButton& button) {
        const SceneObject& object = button.object();
        return object.Find("Face/Locked")->activeInHierarchy() &&
               object.Find("Face/Locked/Padlock")->activeInHierarchy() &&
               !object.Find("Face/Badge")->activeInHierarchy() &&
               !object.Find("Face/Active")->activeInHierarchy();
    }

    static std::string CountShown(const ResourceToggleButton& button) {
        return button.object().Find("Face/Badge/Count")->GetComponent<Label>()->text();
    }
};

TEST_F(BoosterHandOverTest, BoostersStayLockedUntilTheirHandOverAndOpenForGoodAfterIt) {
    // Before the level: the three blasts are shut, and a tap picks none of them.
    const Ref<BlockBoosterOverlay> offer = OfferLevel();
    ASSERT_TRUE(offer);
    const auto blasts = offer->object().GetComponentsInChildren<BlockBoosterButton>();
    ASSERT_EQ(blasts.size(), 3u);
    for (const Ref<BlockBoosterButton>& blast : blasts) {
        const std::string name = blast->object().name();
        EXPECT_TRUE(blast->isLocked() && LooksLocked(*blast)) << name;
        TapButton(*blast);
        EXPECT_FALSE(blast->isSelected()) << name;
    }
    offer->Back();
    RunFor(0.5);

    // In the level: a tap on a shut board booster arms nothing.
    Ref<GameScreen> screen = EnterLevel();
    ASSERT_TRUE(screen);
    BoosterButton& bomb = *screen->boosterButtons()[0];
    EXPECT_TRUE(bomb.isLocked() && LooksLocked(bomb));
    TapButton(bomb);
    EXPECT_FALSE(bomb.isSelected());
    ASSERT_TRUE(World::Get().Find<GameManager>());
    EXPECT_FALSE(World::Get().Find<GameManager>()->currentBooster());
    EXPECT_FALSE(screen->boosterOverlay());

    // The hand-over opens its own button at once, with its count, and no other.
    HandOver(BombHandOverId);
    EXPECT_TRUE(bomb.isActive());
    EXPECT_FALSE(LooksLocked(bomb));
    EXPECT_EQ(CountShown(bomb), "1");
    EXPECT_TRUE(screen->boosterButtons()[1]->isLocked());
    TapButton(bomb);
    EXPECT_TRUE(bomb.isSelected()) << "it arms as any booster does";
    EXPECT_EQ(World::Get().Find<GameManager>()->currentBooster(), bomb.boosterDescription());

    // After a restart it is still open, and the hand-over has given nothing more, even run again.
    RestartHost();
    StartAtHome();
    screen = EnterLevel();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->boosterButtons()[0]->isActive());
    EXPECT_TRUE(screen->boosterButtons()[1]->isLocked());
    EXPECT_TRUE(screen->boosterButtons()[2]->isLocked());
    const ItemDescription& bombItem = *database().FindDescription<ItemDescription>(BombId);
    EXPECT_EQ(user().GetItemCount(bombItem), 1);
    HandOver(BombHandOverId);
    EXPECT_EQ(user().GetItemCount(bombItem), 1);
    EXPECT_EQ(LocalUserNodeExtensions::GetItemCount(
                  *locator().GetService<IOfflineUserService>()->localUserNode(), bombItem),
              1);
}

TEST_F(BoosterHandOverTest, AHandOverCutShortAfterItsCompletionStillLeavesItsButtonOpen) {
    // As a kill between the hand-over's commands leaves the record: completed, and nothing of what its
    // commands do to the screen.
    const auto& handOver = Tutorial(BombHandOverId);
    user().FindItem<TutorialStateItem>()->Add(handOver);
    locator().GetService<IValidationService>()->CompleteTutorial(handOver, {});
    locator().GetService<IValidationService>()->ForceFlush();
    RunFor(0.5);
    RestartHost();
    StartAtHome();

    const Ref<GameScreen> screen = EnterLevel();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->boosterButtons()[0]->isActive());
    EXPECT_EQ(CountShown(*screen->boosterButtons()[0]), "1");
}

TEST_F(BoosterHandOverTest, ATutorialsOwnLockGoesOnTopOfTheHandOverAndNeverOutlivesIt) {
    const Ref<GameScreen> screen = EnterLevel();
    ASSERT_TRUE(screen);
    BoosterButton& bomb = *screen->boosterButtons()[0];
    BoosterButton& rocket = *screen->boosterButtons()[1];

    // A tutorial's unlock does not open a booster that is yet to be handed over.
    RunLockCommand(false, "BoosterBomb");
    EXPECT_TRUE(bomb.isLocked());

    // One that a tutorial holds locked as it is handed over opens when that tutorial lets it go.
    RunLockCommand(true, "BoosterRocketHorizontal");
    HandOver(RocketHorizontalHandOverId);
    EXPECT_TRUE(rocket.isLocked());
    RunLockCommand(false, "BoosterRocketHorizontal");
    EXPECT_TRUE(rocket.isActive());

    // On an open one, a tutorial's lock works as before, and its unlock shows the count as it stands.
    HandOver(BombHandOverId);
    RunLockCommand(true, "BoosterBomb");
    EXPECT_TRUE(bomb.isLocked() && LooksLocked(bomb));
    user().FindItem(BombId)->stackableComponent()->SetCount(0);
    RunLockCommand(false, "BoosterBomb");
    EXPECT_TRUE(bomb.isEmpty());
    EXPECT_EQ(CountShown(bomb), "0");
}

TEST_F(BoosterHandOverTest, APreLevelBoostersTutorialOutlastsTheBackKeyAndTakesItsBoosterIntoTheLevel) {
    ASSERT_TRUE(OfferLevel());
    HandOver(CircleBlastHandOverId);
    tutorials().ForceStartTutorial(Tutorial(CircleBlastId));
    RunFor(1);
    ASSERT_TRUE(tutorials().isShowingTutorial());

    // The quit view would hide the overlay that the spotlight waits on.
    PressKey(Key::Back);
    RunFor(0.5);
    EXPECT_FALSE(views().FindView<QuitAppView>(false));

    Playtest playtest(platform, *host);
    Campaign::FollowTutorials(playtest);
    EXPECT_TRUE(tutorials().HasCompleted(&Tutorial(CircleBlastId)));
    EXPECT_TRUE(RunUntil([] { return Sight::IsPresent("GameScreen"); }, 10)) << "Play was tapped";

    // Once it is over, the back key asks to quit again.
    RestartHost();
    StartAtHome();
    PressKey(Key::Back);
    RunFor(0.5);
    EXPECT_TRUE(views().FindView<QuitAppView>(false));
}

} // namespace
