/*
 * Plays the home screen mostly through its buttons and checks the views, the live record and the
 * saved record afterwards. Tests grant stars, tap named objects or call the controller, then let
 * game time pass, because views open and new looks play over many frames. The path through an area
 * has a strict order: a task is bought, its look plays, the list shows it as done, the area
 * completes, the chest opens and the next area is offered. Other tests cover the map, previews,
 * rapid taps and the Play button.
 */
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/flow/LevelController.h"
#include "gameplay/screens/BlockBoosterOverlay.h"
#include "home/HomeTest.h"
#include "home/decoration/DecorationAreaController.h"
#include "home/decoration/areas/ShowRewardsView.h"
#include "home/decoration/areas/UnlockAreaView.h"
#include "home/decoration/map/DecorationMapEntry.h"
#include "home/decoration/map/DecorationMapView.h"
#include "home/decoration/map/PreviewDecorationAreaView.h"
#include "home/decoration/tasks/DecorationTaskEntry.h"
#include "home/decoration/tasks/DecorationTasksView.h"
#include "home/screen/HomeScreen.h"
#include "home/screen/NotEnoughStarsOverlay.h"
#include "host/graphics/Sprite.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Image.h"
#include "player/costs/CostDescription.h"
#include "player/items/ItemIdConstants.h"
#include "player/items/LocalUser.h"
#include "player/progress/DecorationAreaGroupItem.h"
#include "player/progress/DecorationAreaItem.h"
#include "player/progress/DecorationDescriptions.h"
#include "player/progress/LevelPackItem.h"
#include "player/record/LocalUserNode.h"
#include "player/record/LocalUserNodeExtensions.h"
#include "player/views/DecorationAreaView.h"
#include "playtest/Sight.h"
#include "shell/scenes/LoadingView.h"

using ItemIdConstants::COIN_CURRENCY_ID;
using ItemIdConstants::STAR_CURRENCY_ID;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class HomeScreenTest : public HomeTest {
protected:
    const DecorationAreaItemNode* SavedArea(const DecorationAreaItemDescription& area) const {
        // Null as long as the saved record does not hold the area, which is how the tests tell a
        // previewed area from an unlocked one.
        return LocalUserNodeExtensions::FindItem<DecorationAreaItemNode>(saved(), area.Id());
    }

    // Also false while there is no home screen at all, as during a change of scene.
    bool IsScreenShown() const { return home() && home()->object().activeInHierarchy(); }

    /// Waits for a bought task's new look to play out, and the screen to come back.
    void SeeNewLook() {
        // Gives the screen time to hide first. Without this the wait below could find it still on
        // show and return before the look has played.
        RunFor(0.2);
        EXPECT_TRUE(RunUntil([this] { return IsScreenShown(); }));
        RunFor(0.5);
    }

    /// Goes to the home scene again, as the way back from a level does.
    void ReturnHome() {
        LoadingView::ShowFor(views(), AssetReference<Template>("Prefabs/Shell/LoadingView"), "MainMenu");
        // Lets the old screen go, so that the wait below is not met by the area it had loaded.
        RunFor(0.5);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(RunUntil([this] { return home() && home()->isAreaReady(); }));
        RunFor(1);
    }
};

TEST_F(HomeScreenTest, ABoughtTaskPlaysItsNewLookWhileTheScreenIsHidden) {
    GiveBoth(STAR_CURRENCY_ID, 1);
    const DecorationAreaTaskDescription& pier = Task(0);
    TapOn("Tasks");
    RunFor(0.5);
    ASSERT_TRUE(Active<DecorationTasksView>());
    TapOn("Buy");
    RunFor(0.3);

    // Only 0.3 seconds after the tap, the look is still playing: the screen is hidden and the area
    // view is busy with it.
    EXPECT_FALSE(IsScreenShown());
    EXPECT_TRUE(home()->areaView()->settingCustomization());
    SeeNewLook();
    EXPECT_FALSE(Active<DecorationTasksView>());
    const DecorationAreaTask& task = *area().FindTaskById(pier.Id());
    EXPECT_TRUE(task.isComplete);
    // A bought task takes the first of its complete customizations as its look, and the saved node
    // must name the same one.
    EXPECT_EQ(task.customizationId, pier.completeCustomizations.front()->Id());
    EXPECT_EQ(SavedArea(area().itemDescription())->FindTaskWithId(pier.Id())->customizationId,
              task.customizationId);
    // Bought, but not seen done in the list: the area is far from complete.
    EXPECT_FALSE(Active<ShowRewardsView>());
}

TEST_F(HomeScreenTest, ATaskThatCannotBePaidForOpensNotEnoughStars) {
    // No stars were granted, so the first task on offer cannot be paid for.
    TapOn("Tasks");
    RunFor(0.5);
    TapOn("Buy");
    RunFor(0.5);
    EXPECT_TRUE(Active<NotEnoughStarsOverlay>());
    // Nothing was bought, so there is no new look to play and the screen must not hide.
    EXPECT_TRUE(IsScreenShown());
    EXPECT_FALSE(area().FindTaskById(Task(0).Id())->isComplete);

    // Its way on is the next level.
    TapOn("Continue");
    RunFor(0.5);
    const Ref<BlockBoosterOverlay> overlay = Active<BlockBoosterOverlay>();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->mode, BlockBoosterOverlayMode::NewLevel);
}

TEST_F(HomeScreenTest, ANewLookThatCannotBeShownStillBringsTheScreenBack) {
    // Two causes in turn keep a look from being shown: first a price the player cannot pay, then
    // an area picture without a place for the task. Each time an error is logged and the screen
    // has to come back.
    GiveBoth(STAR_CURRENCY_ID, 3);
    GiveBoth(COIN_CURRENCY_ID, 10);

    // The restored look costs more than the player has.
    const DecorationAreaTaskDescription& pier = Task(0);
    // The game hands its descriptions out as const. The cast edits the running game's own data, so
    // the change lasts for the rest of the test.
    auto& restored = const_cast<DecorationCustomizationDescription&>(*pier.completeCustomizations.front());
    // The look now asks for 1000 coins while the player has 10, so it cannot be paid for and the
    // 10 must still be there afterwards.
    restored.costs.costs.push_back(std::make_shared<ResourceCostDescription>(
        Ref<ItemDescription>(
            &const_cast<ItemDescription&>(user().FindItem(COIN_CURRENCY_ID)->itemDescription())),
        1000));
    controller().CompleteTask(pier);
    SeeNewLook();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("keeps its look")));
    EXPECT_FALSE(home()->areaView()->settingCustomization());
    // No value at all: the task was given no look, not even a default one.
    EXPECT_EQ(area().FindTaskById(pier.Id())->customizationId, std::nullopt);
    EXPECT_EQ(Count(COIN_CURRENCY_ID), 10);

    // The area's picture has no part for this task.
    const_cast<DecorationAreaItemDescription&>(area().itemDescription()).areaPrefab =
        Area("Boatyard").areaPrefab;
    // The area on show was built from the earlier prefab; loading it again brings in the one just
    // assigned.
    ReturnHome();
    // Task(0) was used up by the first case, so the second one needs another task.
    controller().CompleteTask(Task(1));
    SeeNewLook();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("keeps its look")));
    EXPECT_TRUE(area().FindTaskById(Task(1).Id())->isComplete);

    // The screen works on as before.
    TapOn("Tasks");
    RunFor(0.5);
    EXPECT_TRUE(Active<DecorationTasksView>());
}

TEST_F(HomeScreenTest, TheLastTaskLeadsThroughTheChestToTheNextArea) {
    const DecorationAreaItemDescription& pier = area().itemDescription();
    const int taskCount = static_cast<int>(area().tasks().size());
    GiveBoth(STAR_CURRENCY_ID, StarsForTheArea());
    // Stops one short of the end. With five tasks, indexes 0 to 3 are bought and marked as seen
    // here, and index 4 is left to be bought through the list.
    for (int index = 0; index + 1 < taskCount; ++index) {
        controller().CompleteTask(Task(index));
        SeeNewLook();
        controller().MarkTaskSeenCompleted(Task(index));
    }

    // The list closes as the last one is bought; its new look is still playing, so nothing completes yet.
    TapOn("Tasks");
    RunFor(0.5);
    TapOn("Buy");
    RunFor(0.5);
    EXPECT_FALSE(Active<DecorationTasksView>());
    EXPECT_TRUE(home()->areaView()->settingCustomization());
    SeeNewLook();
    // The last task is bought and its look has played, but the list has not shown it as done yet,
    // so the area stays open.
    EXPECT_FALSE(area().isComplete);
    EXPECT_FALSE(Active<ShowRewardsView>());

    // Seen done, it fills the chest's bar; the list closes by itself and the chest opens.
    const int coins = Count(COIN_CURRENCY_ID);
    TapOn("Tasks");
    ASSERT_TRUE(RunUntil([this] { return bool(Active<ShowRewardsView>()); }, 5));
    EXPECT_TRUE(area().isComplete);
    EXPECT_TRUE(SavedArea(pier)->isComplete);
    EXPECT_TRUE(area().FindTaskById(Task(taskCount - 1).Id())->hasCompleteBeenSeen);
    EXPECT_GT(Count(COIN_CURRENCY_ID), coins);
    RunFor(0.5);

    // The chest takes two Continues: after the first the next area must not be offered yet, and
    // the second leads to the offer.
    TapOn("Continue");
    RunFor(2);
    EXPECT_FALSE(Active<UnlockAreaView>());
    TapOn("Continue");
    ASSERT_TRUE(RunUntil([this] { return bool(Active<UnlockAreaView>()); }, 2));
    RunFor(0.5);

    // This Continue accepts the offer, which unlocks the area and loads it.
    TapOn("Continue");
    const DecorationAreaItemDescription& boatyard = Area("Boatyard");
    // Being ready is not enough, since the old area is ready too; the address of the description
    // tells which area is active.
    ASSERT_TRUE(RunUntil([&] { return home()->isAreaReady() && &area().itemDescription() == &boatyard; }));
    EXPECT_TRUE(user().HasItem(boatyard));
    EXPECT_NE(SavedArea(boatyard), nullptr);
    // The view must show the controller's own area object, and not merely one with the same
    // description.
    EXPECT_EQ(home()->areaView()->area().get(), &area());
    RunFor(1);
    EXPECT_FALSE(Active<UnlockAreaView>());
    EXPECT_EQ(Count(COIN_CURRENCY_ID), SavedCount(COIN_CURRENCY_ID));
}

// The first two fields say what the area has, the last two what the player must be shown for it.
// The cases are filled by position, so the order matters: {true, false, true, false} is an area
// with rewards and no successor, which shows the chest and offers nothing.
struct EndOfAreaCase {
    bool hasRewards, hasNextArea;
    bool showsChest, offersNext;
};

// Takes over the helpers of HomeScreenTest and adds the case as a parameter.
class EndOfAreaTest : public HomeScreenTest, public testing::WithParamInterface<EndOfAreaCase> {};

TEST_P(EndOfAreaTest, WithoutRewardsTheChestIsSkippedAndWithoutANextAreaNothingIsOffered) {
    const EndOfAreaCase& c = GetParam();
    auto& pier = const_cast<DecorationAreaItemDescription&>(area().itemDescription());
    // The description is edited before the first purchase, so everything up to the end of the area
    // already runs on the changed data.
    if (!c.hasRewards) pier.rewards.rewards.clear();
    if (!c.hasNextArea) {
        auto& group = const_cast<DecorationAreaGroupItemDescription&>(
            user().FindItem<DecorationAreaGroupItem>()->itemDescription());
        // Leaves a single area in the group, so that none follows it.
        group.areaDescriptions.resize(1);
    }
    GiveBoth(STAR_CURRENCY_ID, StarsForTheArea());
    for (const auto& task : area().tasks()) {
        controller().CompleteTask(task->description());
        SeeNewLook();
        // With every task marked as seen, the list has nothing left to show, and the end of the
        // area waits only for the list to close below.
        controller().MarkTaskSeenCompleted(task->description());
    }

    TapOn("Tasks");
    RunFor(0.5);
    TapOn("Close");
    RunFor(1);
    EXPECT_TRUE(area().isComplete);
    // The area completes in every case; only what is shown for it differs.
    EXPECT_EQ(bool(Active<ShowRewardsView>()), c.showsChest);
    if (c.showsChest) {
        TapOn("Continue");
        RunFor(2);
        TapOn("Continue");
        RunFor(1);
        EXPECT_FALSE(Active<ShowRewardsView>());
    }
    EXPECT_EQ(bool(Active<UnlockAreaView>()), c.offersNext);
    // Whichever steps were skipped, the home screen must be on show at the end.
    EXPECT_TRUE(IsScreenShown());
}

// The fourth combination, with both rewards and a next area, is the ordinary path that
// TheLastTaskLeadsThroughTheChestToTheNextArea plays.
INSTANTIATE_TEST_SUITE_P(Cases, EndOfAreaTest,
                         testing::Values(EndOfAreaCase{false, true, false, true},
                                         EndOfAreaCase{true, false, true, false},
                                         EndOfAreaCase{false, false, false, false}),
                         [](const testing::TestParamInfo<EndOfAreaCase>& info) {
                             // The names must be unique and made of characters that gtest accepts,
                             // so they are put together from words: {true, false, true, false}
                             // becomes RewardsAndNoNextArea.
                             return std::string(info.param.hasRewards ? "Rewards" : "NoRewards") +
                                    (info.param.hasNextArea ? "AndANextArea" : "AndNoNextArea");
                         });

TEST_F(HomeScreenTest, AGameStoppedBetweenTheChestAndTheNextAreaOffersItAgain) {
    const DecorationAreaItemDescription& pier = area().itemDescription();
    GiveBoth(STAR_CURRENCY_ID, StarsForTheArea());
    for (const auto& task : area().tasks()) {
        controller().CompleteTask(task->description());
        SeeNewLook();
    }
    // Completes the area through the controller, so that it is done and paid out while the next
    // area has not been accepted.
    controller().TryCompleteArea(pier);
    ASSERT_TRUE(area().isComplete);
    const int coins = Count(COIN_CURRENCY_ID);
    const int pierId = pier.Id();

    // The descriptions go with the run.
    RestartHost();
    StartAtHome();
    EXPECT_TRUE(user().FindItem<DecorationAreaItem>(pierId)->isComplete);
    // The rewards were granted on completion, so starting again must not grant them a second time.
    EXPECT_EQ(Count(COIN_CURRENCY_ID), coins);
    // The offer has to be up as soon as the home screen is, without a tap.
    ASSERT_TRUE(Active<UnlockAreaView>());
    TapOn("Continue");
    ASSERT_TRUE(
        RunUntil([&] { return home()->isAreaReady() && &area().itemDescription() == &Area("Boatyard"); }));
    // Accepting the offer brings the new area but no further coins.
    EXPECT_EQ(Count(COIN_CURRENCY_ID), coins);
}

TEST_F(HomeScreenTest, PreviewingALockedAreaLeavesItToBeUnlocked) {
    const DecorationAreaItemDescription& boatyard = Area("Boatyard");
    TapOn("MapTab");
    RunFor(0.5);
    TapOn("Boatyard");
    // The preview may open before its area is loaded, so both are asked for. The newest area view
    // is taken as the preview's, and the check for an empty list must stay ahead of back().
    const auto isShown = [this] {
        const auto preview = Active<PreviewDecorationAreaView>();
        return preview && !World::Get().FindAll<DecorationAreaView>().empty() &&
               World::Get().FindAll<DecorationAreaView>().back()->isReady();
    };
    ASSERT_TRUE(RunUntil(isShown, 3));
    // Looking at an area must add it to neither record.
    EXPECT_FALSE(user().HasItem(boatyard));
    EXPECT_EQ(SavedArea(boatyard), nullptr);
    TapOn("Close");
    RunFor(0.5);
    EXPECT_FALSE(Active<PreviewDecorationAreaView>());

    // After the preview the area must still unlock in the usual way and become the active one.
    controller().UnlockArea(boatyard);
    ASSERT_TRUE(user().HasItem(boatyard));
    ASSERT_TRUE(RunUntil([&] { return home()->isAreaReady() && &area().itemDescription() == &boatyard; }));
    GiveBoth(STAR_CURRENCY_ID, 1);
    // Task(0) is now the first task of the Boatyard, as it is read from the active area.
    controller().CompleteTask(Task(0));
    EXPECT_TRUE(SavedArea(boatyard)->FindTaskWithId(Task(0).Id())->isComplete);
    RunFor(2);
}

TEST_F(HomeScreenTest, TheMapListsEveryAreaThenWhatIsToComeAndTheHomeTabReloadsNothing) {
    // Kept to the end, to show that the same view comes back and not a new one built in its place.
    const Ref<DecorationAreaView> shown = home()->areaView();
    std::vector<std::string> loads;
    // Notes each load from here on; an empty list at the end proves that the tabs loaded nothing.
    home()->AreaReady.Subscribe(&*home(), [&] { loads.push_back("loaded"); });

    TapOn("MapTab");
    RunFor(0.5);
    const Ref<DecorationMapView> map = Active<DecorationMapView>();
    ASSERT_TRUE(map);
    // The map hides the area view but keeps it alive.
    EXPECT_FALSE(shown->object().activeInHierarchy());
    std::vector<Ref<DecorationMapEntry>> entries =
        map->object().GetComponentsInChildren<DecorationMapEntry>();
    std::vector<std::string> names, pictures;
    for (const Ref<DecorationMapEntry>& entry : entries) {
        // Names and pictures are gathered in entry order, so the checks below cover the order of
        // the map as well.
        names.push_back(entry->object().name());
        pictures.push_back(entry->object().Find("Thumbnail")->GetComponent<Image>()->sprite->name());
    }
    EXPECT_THAT(names, ElementsAre("LanternPier", "Boatyard", "LighthousePoint", "AreaComingSoonCove",
                                   "AreaComingSoonIsle"));
    EXPECT_THAT(pictures,
                ElementsAre("MapOpen", "MapLocked", "MapLocked", "ComingSoonCove", "ComingSoonIsle"));
    for (const Ref<DecorationMapEntry>& entry : entries) {
        // An entry without a description stands for an area still to come. Of all five entries
        // only LanternPier, which the player holds, shows no lock.
        const bool isReal = bool(entry->areaDescription());
        EXPECT_EQ(entry->object().Find("Locked")->activeSelf(), entry->object().name() != "LanternPier");
        EXPECT_EQ(isReal, entry->object().name() == "LanternPier" || entry->object().name() == "Boatyard" ||
                              entry->object().name() == "LighthousePoint");
    }

    // What is still to come does nothing.
    TapOn("AreaComingSoonCove");
    RunFor(0.5);
    EXPECT_FALSE(Active<PreviewDecorationAreaView>());

    TapOn("HomeTab");
    RunFor(0.5);
    EXPECT_FALSE(Active<DecorationMapView>());
    EXPECT_EQ(home()->areaView(), shown);
    EXPECT_TRUE(shown->object().activeInHierarchy());
    EXPECT_THAT(loads, IsEmpty());

    // A restored area shows its third picture.
    area().isComplete = true;
    TapOn("MapTab");
    RunFor(0.5);
    EXPECT_EQ(Active<DecorationMapView>()
                  ->object()
                  .Find("Entries/LanternPier/Thumbnail")
                  ->GetComponent<Image>()
                  ->sprite->name(),
              "MapDone");
}

TEST_F(HomeScreenTest, FastTapsAndTabSwitchesLeaveOneAreaOnShow) {
    // Taps only what is listed as a button at this moment, since an earlier tap may have closed or
    // covered it.
    const auto tapIfThere = [this](std::string_view name) {
        const std::vector<std::string> buttons = Sight::Buttons();
        if (std::ranges::find(buttons, name) != buttons.end()) TapOn(name);
    };
    // The way back from a level starts a new load of the area, which the taps run into.
    LoadingView::ShowFor(views(), AssetReference<Template>("Prefabs/Shell/LoadingView"), "MainMenu");
    // Waits for the screen to be active but not for its area to be ready, so that the taps fall
    // into the loading.
    ASSERT_TRUE(RunUntil([this] { return home() && home()->object().activeInHierarchy(); }));
    // Four rounds of eleven names make up to 44 taps; those whose button is not there are skipped.
    for (int round = 0; round < 4; ++round) {
        for (const std::string_view name : {"MapTab", "Boatyard", "Close", "HomeTab", "Tasks", "MapTab",
                                            "LanternPier", "HomeTab", "HomeTab", "MapTab", "HomeTab"}) {
            tapIfThere(name);
        }
    }
    // The rush may leave a preview or the map open. Close is tried twice with time in between, for
    // a preview that was not ready to be closed the first time, and then the home tab puts the map
    // away.
    tapIfThere("Close");
    RunFor(2);
    tapIfThere("Close");
    tapIfThere("HomeTab");
    RunFor(2);

    EXPECT_TRUE(home()->isAreaReady());
    EXPECT_TRUE(home()->areaView()->object().activeInHierarchy());
    // Counts the area views of the whole world, so a load that was overtaken by another one must
    // not leave its view behind.
    EXPECT_EQ(World::Get().FindAll<DecorationAreaView>().size(), 1u);
    EXPECT_FALSE(Active<PreviewDecorationAreaView>());
    EXPECT_FALSE(Active<DecorationMapView>());
    // However often the locked area was tapped, it must not have been unlocked.
    EXPECT_FALSE(user().HasItem(Area("Boatyard")));
}

TEST_F(HomeScreenTest, FastTapsOnTheMapOpenOnePreviewAtATime) {
    const auto previews = [this] {
        // Counts over all the manager's views, active or not, so it can tell two previews from
        // one, which Active() cannot.
        return std::ranges::count_if(views().allViews, [](const Ref<View>& view) {
            return static_cast<bool>(view.As<PreviewDecorationAreaView>());
        });
    };
    const auto tapIfThere = [this](std::string_view name) {
        const std::vector<std::string> buttons = Sight::Buttons();
        if (std::ranges::find(buttons, name) != buttons.end()) TapOn(name);
    };
    TapOn("MapTab");
    RunFor(0.5);

    // The first preview is still loading its area and playing its way in.
    for (const std::string_view name : {"Boatyard", "LanternPier", "Boatyard", "LighthousePoint"})
        tapIfThere(name);
    // Four quick taps give one preview: the first, on the Boatyard, holds, and the other three are
    // ignored while it comes in.
    EXPECT_EQ(previews(), 1);
    RunFor(2);
    ASSERT_TRUE(Active<PreviewDecorationAreaView>());
    EXPECT_EQ(Active<PreviewDecorationAreaView>()->areaDescription.get(), &Area("Boatyard"));

    // And now it plays its way out.
    TapOn("Close");
    // Tapped while the preview is leaving, which must not open another one in its place.
    tapIfThere("LanternPier");
    RunFor(1);
    EXPECT_EQ(previews(), 0) << "One Close is the way back to the map";
    EXPECT_TRUE(Active<DecorationMapView>());

    TapOn("LanternPier");
    // Counted without any wait: once the way out is over, a single tap has to open a preview
    // straight away.
    EXPECT_EQ(previews(), 1);
    RunFor(1);
}

TEST_F(HomeScreenTest, TheHomeTabPutsThePreviewAwayWithTheMap) {
    const Ref<DecorationAreaView> shown = home()->areaView();
    TapOn("MapTab");
    RunFor(0.5);
    TapOn("Boatyard");
    RunFor(2);
    ASSERT_TRUE(Active<PreviewDecorationAreaView>());

    TapOn("HomeTab");
    RunFor(1);
    // Passing false includes inactive views, so the preview has to be gone and not merely hidden.
    EXPECT_FALSE(views().FindView<PreviewDecorationAreaView>(false));
    EXPECT_FALSE(Active<DecorationMapView>());
    EXPECT_EQ(home()->areaView(), shown);
    EXPECT_TRUE(shown->object().activeInHierarchy());
    // The preview had an area view of its own, which must go with it and leave the home screen's
    // as the only one.
    EXPECT_EQ(World::Get().FindAll<DecorationAreaView>().size(), 1u);
    EXPECT_TRUE(Sight::IsShown("Tasks"));
}

TEST_F(HomeScreenTest, TheListShowsBoughtTasksFirstThenAtMostTwoOnOffer) {
    // A player without stars can buy nothing, so the button carries no badge.
    EXPECT_FALSE(home()->object().Find("Tasks/Face/Badge")->activeSelf());

    GiveBoth(STAR_CURRENCY_ID, 6);
    RunFrames();
    EXPECT_TRUE(home()->object().Find("Tasks/Face/Badge")->activeSelf());
    controller().CompleteTask(Task(0));
    SeeNewLook();
    // One of the six stars or more is spent, yet what is left still pays for another task, so the
    // badge stays.
    EXPECT_TRUE(home()->object().Find("Tasks/Face/Badge")->activeSelf());

    TapOn("Tasks");
    // Looks after only three frames, before the list has had time to move on; two seconds later
    // the bought task counts as seen.
    RunFrames(3);
    const Ref<DecorationTasksView> list = Active<DecorationTasksView>();
    ASSERT_TRUE(list);
    std::vector<int> ids;
    for (const Ref<DecorationTaskEntry>& entry :
         list->object().GetComponentsInChildren<DecorationTaskEntry>())
        ids.push_back(entry->task()->id());
    // One bought task and two on offer make three entries, with the bought one first.
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], Task(0).Id());
    EXPECT_NE(ids[1], Task(0).Id());
    EXPECT_NE(ids[2], Task(0).Id());
    RunFor(2);
    // Nothing was tapped in the list: having it open is enough to mark the task as seen in the
    // live record.
    EXPECT_TRUE(area().FindTaskById(Task(0).Id())->hasCompleteBeenSeen);
}

TEST_F(HomeScreenTest, PlayOffersTheNextLevelAndWithEveryLevelWonPromisesMore) {
    LevelController& levels = *locator().GetService<LevelController>();
    const auto pack = user().FindItem<LevelPackItem>();
    const auto& all = pack->itemDescription().levels;

    // A level chosen earlier is forgotten on the way home.
    levels.SetLevel(all.at(3).As<LevelDescription>());
    ReturnHome();
    EXPECT_EQ(levels.GetLevel().get(), all.front().As<LevelDescription>().get());

    TapOn("Play");
    RunFor(0.5);
    const Ref<BlockBoosterOverlay> overlay = Active<BlockBoosterOverlay>();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->mode, BlockBoosterOverlayMode::NewLevel);
    TapOn("Close");
    RunFor(0.5);

    // Marks every level as won in the live record, so that no level is left to offer.
    for (const auto& level : all) pack->FindOrAddLevelStatus(*level).isCompleted = true;
    // Drops the level held by the controller, so that Play has to look for the next one again.
    levels.Clear();
    TapOn("Play");
    RunFor(0.5);
    EXPECT_FALSE(Active<BlockBoosterOverlay>());
    EXPECT_TRUE(Sight::IsPresent("Prefabs/Home/MoreLevelsOverlay"));
}

} // namespace
