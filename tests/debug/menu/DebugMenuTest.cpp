/*
 * Drives the debug menu in a running test world, from the button that opens it to the entries on
 * its tabs. A menu test registers the debug service, opens the menu, then a tab, and compares the
 * entries with what the description database or the active area holds. The same menu is checked
 * from two sides: its components, reached through the menu object, and the texts and buttons on
 * the screen, read through Sight. Where a tab depends on the state of the game, that state is set
 * up before the menu opens.
 */
#include <regex>

#include "debug/DebugTest.h"
#include "debug/entries/GameDebugEntries.h"
#include "debug/entries/LevelDebugEntries.h"
#include "debug/entries/TaskDebugEntries.h"
#include "debug/entries/ToggleViewDebugEntry.h"
#include "debug/menu/DebugButton.h"
#include "debug/menu/FramerateStatsView.h"
#include "foundation/actions/IGameActionQueue.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/localization/ILocalization.h"
#include "foundation/localization/ui/LocalizeText.h"
#include "foundation/runtime/DebugUtils.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PieceDescription.h"
#include "gameplay/rules/GameManager.h"
#include "home/decoration/DecorationAreaController.h"
#include "host/scene/Template.h"
#include "host/scene/World.h"
#include "host/ui/canvas/Label.h"
#include "host/ui/controls/Button.h"
#include "host/ui/controls/Dropdown.h"
#include "host/ui/controls/Toggle.h"
#include "player/progress/DecorationAreaItem.h"
#include "player/views/DecorationTaskComponent.h"
#include "playtest/Sight.h"
#include "shell/scenes/LoadSceneGameAction.h"
#include "shell/views/ViewManager.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

/// The entries that a tab has made, less the hidden one that it copies.
template <class T>
std::vector<Ref<T>> Copies(const DebugMenu& menu) {
    // The search runs without Inactive::Include, which is what leaves out the hidden entry. With
    // it, the lists would be one longer than the levels or pieces that they are compared with.
    std::vector<Ref<T>> copies;
    for (const Ref<T>& entry : menu.object().GetComponentsInChildren<T>()) copies.push_back(entry);
    return copies;
}

/// What each entry's button says.
template <class T>
std::vector<std::string> Labels(const std::vector<Ref<T>>& entries) {
    // Keeps the order of the entries, so a comparison with an expected list checks the order as
    // well. Each entry must have a label below it, as the result of the search is used without a
    // check.
    std::vector<std::string> texts;
    for (const Ref<T>& entry : entries)
        texts.push_back(entry->object().template GetComponentInChildren<Label>()->text());
    return texts;
}

} // namespace

TEST_F(DebugTest, AButtonInASceneIsGoneBeforeItIsDrawn) {
    LoadScene("WithDebugButton", R"(objects:
  - name: Canvas
    components: {Canvas: {}}
    children:
      - name: Corner
        components:
          RectTransform: {size: 120}
          Image: {}
          DebugButton: {}
)");
    RunFrames();
    // Inactive::Include makes this stricter than a look at the screen: a button that was merely
    // switched off would still be found.
    EXPECT_FALSE(World::Get().Find<DebugButton>(Inactive::Include));
    EXPECT_FALSE(Sight::IsPresent("Corner"));
}

TEST_F(DebugTest, TheButtonOpensTheMenuOnlyWhereADebugServiceIsRegistered) {
    const Ref<DebugButton> button = ServiceLocatorExtensions::Instantiate<DebugButton>(
        locator(), AssetReference<Template>("Prefabs/Debug/DebugButton"));
    // The same button is pressed before and after the service is registered. It must therefore
    // look for the service at the press, and not settle the matter when it is made.
    button->OnPointerClick({});
    EXPECT_FALSE(views().FindView<DebugMenu>(false));

    RegisterDebugService();
    button->OnPointerClick({});
    // Gives the menu half a second of frames to open before it is looked for.
    RunFor(0.5);
    EXPECT_TRUE(views().FindView<DebugMenu>(true));
}

TEST_F(DebugTest, EveryEntryOfAnOpenMenuKeepsItsButtonsSwitchedOff) {
    RegisterDebugService();
    OpenMenu();
    // All five tabs are opened before the entries are collected, so the count below covers the
    // whole menu. PlayerTab comes last, which leaves its page open for the checks of the screen.
    for (const std::string_view tab : {"LevelsTab", "PiecesTab", "HarbourTab", "ToolsTab", "PlayerTab"})
        OpenTab(tab);

    const auto entries = menu->object().GetComponentsInChildren<DebugEntry>(Inactive::Include);
    // Guards the loop below, which would pass without checking anything if the search came back
    // empty.
    ASSERT_THAT(entries, SizeIs(testing::Gt(90)));
    for (const Ref<DebugEntry>& entry : entries) {
        EXPECT_FALSE(entry->enabled()) << entry->object().path();
        // Buttons on pages that are now hidden count too, hence Inactive::Include here and in the
        // search for entries.
        for (const Ref<Button>& button : entry->object().GetComponentsInChildren<Button>(Inactive::Include))
            EXPECT_FALSE(button->interactable()) << button->object().path();
    }
    // What a finger can reach on the first page: the tabs, the fields, and the way out.
    for (const std::string& reachable : Sight::Buttons())
        EXPECT_THAT(reachable, testing::MatchesRegex("Close|.*Tab|Count|Id|Amount")) << reachable;
    EXPECT_THAT(Sight::Texts(), Contains("User ID: "));
    // Only the shape is checked, as in 29/12/2026 23:05:09, because the test does not set the
    // clock. MatchesRegex has to match the whole text, so nothing may stand before or after the
    // date.
    EXPECT_THAT(
        Sight::Texts(),
        Contains(testing::MatchesRegex("[0-9][0-9]/[0-9][0-9]/[0-9]{4} [0-9][0-9]:[0-9][0-9]:[0-9][0-9]")));
}

TEST_F(DebugTest, TheTabsListEveryLevelAndPieceOfTheGame) {
    RegisterDebugService();
    OpenMenu();
    OpenTab("LevelsTab");
    IDescriptionDatabase& database = *locator().GetService<IDescriptionDatabase>();
    const auto levels = database.FindDescriptions<LevelDescription>();
    const auto levelEntries = Copies<LoadLevelDebugEntry>(*menu);
    // An assertion that ends the test, since the loop uses one index for both lists. The entries
    // must also come in the order in which the database gives the levels.
    ASSERT_EQ(levelEntries.size(), levels.size());
    for (std::size_t index = 0; index < levels.size(); ++index) {
        EXPECT_EQ(levelEntries[index]->levelDescription(), levels[index]);
        // The label component holds the level's displayName as it is in the description. The check
        // of the screen after the loop looks for what the localization makes of that name.
        EXPECT_EQ(levelEntries[index]->label()->text(), levels[index]->displayName);
    }
    EXPECT_THAT(Sight::Texts(), Contains(Localization::instance()->Get(levels.back()->displayName)));

    OpenTab("PiecesTab");
    const auto pieces = database.FindDescriptions<PieceDescription>();
    const auto pieceEntries = Copies<SpawnPieceDebugEntry>(*menu);
    ASSERT_EQ(pieceEntries.size(), pieces.size());
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        EXPECT_EQ(pieceEntries[index]->pieceDescription(), pieces[index]);
        // Beyond pointing at its description, an entry for a piece must have an actual Piece
        // somewhere below its own object.
        EXPECT_TRUE(pieceEntries[index]->object().GetComponentInChildren<Piece>()) << pieces[index]->name();
    }
    EXPECT_THAT(Sight::Texts(), Contains("Spawn " + pieces.front()->name()));
}

TEST_F(DebugTest, TheHarbourTabListsTheTasksToDoAndThoseToWatchAgain) {
    DecorationAreaController& controller = *locator().GetService<DecorationAreaController>();
    const DecorationAreaItem& area = *controller.activeArea();
    const DecorationAreaTaskDescription& done = area.tasks().front()->description();
    // Done before the menu is opened, and followed by three seconds of frames, so that the tab
    // finds one finished task when it makes its lists.
    controller.ForceCompleteTask(done);
    RunFor(3);

    RegisterDebugService();
    OpenMenu();
    OpenTab("HarbourTab");
    // Everything but the task just completed is expected to be still open, so the area must start
    // with no finished tasks. With tasks 1, 2 and 3, of which 1 is done, the tab should list "Do
    // 2" and "Do 3", and "Replay 1" as the only replay.
    std::vector<std::string> toDo;
    for (const auto& task : area.tasks()) {
        if (task->id() != done.Id()) toDo.push_back("Do " + std::to_string(task->id()));
    }
    EXPECT_EQ(Labels(Copies<CompleteDecorationTaskDebugEntry>(*menu)), toDo);
    const auto replays = Copies<ViewDecorationTaskAnimationDebugEntry>(*menu);
    ASSERT_THAT(Labels(replays), ElementsAre("Replay " + std::to_string(done.Id())));
    EXPECT_EQ(replays.front()->object().name(), std::to_string(done.Id()));
    // The entry that completes the whole area works out its own list of open tasks, which must
    // agree in number with the single entries.
    EXPECT_THAT(Entry<CompleteAllAreaTasksDebugEntry>("AreaTasks").GetUnfinishedTasks(), SizeIs(toDo.size()));

    // Were it switched on: the task's look changes again, with its animation, and the menu closes.
    bool hasReplayed = false;
    // The subscription has to be in place before the press, or the change could pass unnoticed. It
    // sits on the components of the finished task only, so a change to another task does not
    // count.
    for (const Ref<DecorationTaskComponent>& each : World::Get().FindAll<DecorationTaskComponent>()) {
        if (each->taskId() == done.Id())
            each->RefreshCustomizationCompleted.Subscribe(
                each, [&](DecorationTaskComponent&) { hasReplayed = true; });
    }
    // Calls the handler directly, because the entry's button is switched off and a click would not
    // get there.
    replays.front()->OnPress();
    EXPECT_TRUE(RunUntil([&] { return hasReplayed; }));
    EXPECT_FALSE(views().FindView<DebugMenu>(true));
}

TEST_F(DebugTest, TheHarbourTabIsOffWhereThereIsNoArea) {
    RegisterDebugService();
    // Leaves for the Gameplay scene by way of the action queue, so the change takes some frames.
    // The wait asks for both the scene on the screen and its GameManager, and the menu is opened
    // only after that.
    locator().GetService<IGameActionQueue>()->EnqueueGameAction(
        std::make_shared<LoadSceneGameAction>("Gameplay"));
    ASSERT_TRUE(RunUntil([] { return Sight::IsPresent("Gameplay") && World::Get().Find<GameManager>(); }));
    RunFor(1);
    OpenMenu();
    EXPECT_FALSE(Entry<Toggle>("HarbourTab").interactable());
    // Without an area the answer is an empty list, not a failure, although the entry sits on a tab
    // that cannot be opened.
    EXPECT_THAT(Entry<CompleteAllAreaTasksDebugEntry>("AreaTasks").GetUnfinishedTasks(), IsEmpty());
}
