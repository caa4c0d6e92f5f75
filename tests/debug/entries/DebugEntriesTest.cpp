// The entries' work, as it would be done were they switched on: each test calls the handler that the entry's
// button is bound to.

#include "app/Game.h"
#include "app/MainController.h"
#include "debug/DebugTest.h"
#include "debug/RegisterTypes.h"
#include "debug/entries/GameDebugEntries.h"
#include "debug/entries/ItemDebugEntries.h"
#include "debug/entries/LevelDebugEntries.h"
#include "debug/entries/ToggleViewDebugEntry.h"
#include "debug/menu/FramerateStatsView.h"
#include "foundation/actions/IGameActionQueue.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "gameplay/board/Level.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PieceDescription.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/rules/GameManager.h"
#include "home/screen/HomeScreen.h"
#include "host/scene/Template.h"
#include "host/scene/World.h"
#include "host/ui/canvas/Label.h"
#include "host/ui/controls/Button.h"
#include "host/ui/controls/Dropdown.h"
#include "host/ui/controls/TextInput.h"
#include "player/items/BaseItem.h"
#include "player/items/ItemDescription.h"
#include "player/items/ItemIdConstants.h"
#include "player/items/LocalUser.h"
#include "player/progress/LevelPackItem.h"
#include "player/record/LocalUserNodeExtensions.h"
#include "player/user/IDebugService.h"
#include "playtest/Sight.h"
#include "playtest/TutorialsDone.h"
#include "shell/scenes/LoadSceneGameAction.h"
#include "shell/views/ViewManager.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

namespace {

// Reads the count from the saved record; the user's own item serves only to find the description.
// The user must already have the item, as the lookup is dereferenced.
int SavedCount(const LocalUserNode& saved, const LocalUser& user, int itemId) {
    return LocalUserNodeExtensions::GetItemCount(saved, user.FindItem(itemId)->itemDescription());
}

} // namespace

TEST_F(DebugTest, ACountSetFromTheMenuLandsInBothRecords) {
    RegisterDebugService();
    OpenMenu();
    struct Case {
        std::string_view entry, id, count;
        int itemId, expected;
    };
    constexpr int Coins = ItemIdConstants::COIN_CURRENCY_ID, Stars = ItemIdConstants::STAR_CURRENCY_ID;
    // Blanks around a number and a single plus sign are accepted: " 40\t" gives 40 and "+12" gives
    // 12. Text that is no number, an empty field, "+-5" and 2147483648, one more than a 32-bit int
    // holds, all give 0, and so does -3. A non-zero row comes before each row that expects 0, so
    // that the 0 must have been written by that press and cannot be left from the row before.
    for (const Case& c : {Case{"Coins", "", "250", Coins, 250}, Case{"Coins", "", "lots", Coins, 0},
                          Case{"Coins", "", " 40\t", Coins, 40}, Case{"Coins", "", "12a", Coins, 0},
                          Case{"Coins", "", "+12", Coins, 12}, Case{"Coins", "", "", Coins, 0},
                          Case{"Coins", "", "30", Coins, 30}, Case{"Coins", "", "+-5", Coins, 0},
                          Case{"Coins", "", "30", Coins, 30}, Case{"Coins", "", "2147483648", Coins, 0},
                          Case{"AnyItem", "1003", "7", Stars, 7}, Case{"AnyItem", "1003", "-3", Stars, 0},
                          Case{"AnyItem", " +1003 ", "9", Stars, 9}}) {
        // Asked for by the base class, so that one loop can drive both the entry with a fixed item
        // and the one that reads an id.
        auto& entry = Entry<BaseSetItemCountDebugEntry>(c.entry);
        Part<TextInput>("PlayerPage/" + std::string(c.entry) + "/Count").SetText(std::string(c.count));
        // Rows without an id belong to the coins' entry, whose item is fixed.
        if (!c.id.empty()) Part<TextInput>("PlayerPage/AnyItem/Id").SetText(std::string(c.id));
        entry.OnPress();
        RunFrames();
        EXPECT_EQ(user().FindItem(c.itemId)->GetCount(), c.expected) << c.entry << " " << c.count;
        EXPECT_EQ(SavedCount(saved(), user(), c.itemId), c.expected) << c.entry << " " << c.count;
    }
}

TEST_F(DebugTest, AnIdOrAmountThatDoesNotParseIsLoggedAndLooksNothingUp) {
    RegisterDebugService();
    OpenMenu();
    auto& entry = Entry<AddItemDebugEntry>("AddItem");
    TextInput& id = Part<TextInput>("PlayerPage/AddItem/Id");
    TextInput& amount = Part<TextInput>("PlayerPage/AddItem/Amount");

    // TakeErrors empties the log, so each check sees the errors since the last one. Exactly one is
    // expected here: had the lookup gone ahead with a number made from "12a", a second error about
    // a missing description could follow.
    id.SetText("12a");
    EXPECT_FALSE(entry.GetItemDescription());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(MatchesRegex(".*Unable to parse value in Id field: '12a'")));

    // This one parses, so the failure has to come from the lookup and carry the other message.
    id.SetText("999999");
    EXPECT_FALSE(entry.GetItemDescription());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(MatchesRegex(".*Unable to find description with Id '999999'")));

    id.SetText("1001");
    EXPECT_EQ(entry.GetItemDescription()->Id(), ItemIdConstants::COIN_CURRENCY_ID);

    amount.SetText("x");
    // A text that does not parse counts as 0, and the error is what tells it from a typed 0.
    EXPECT_EQ(entry.GetCount(), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(MatchesRegex(".*Unable to parse value in amount field: 'x'")));
    amount.SetText("25");
    EXPECT_EQ(entry.GetCount(), 25);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(DebugTest, ALevelChosenInTheMenuIsPlayedWithoutTakingALife) {
    RegisterDebugService();
    OpenMenu();
    OpenTab("LevelsTab");
    // Read before the level starts, to compare with the count once it is running.
    const int lives = user().FindItem(ItemIdConstants::LIFE_CURRENCY_ID)->GetCount();
    std::vector<Ref<LoadLevelDebugEntry>> entries;
    for (const auto& entry : menu->object().GetComponentsInChildren<LoadLevelDebugEntry>())
        entries.push_back(entry);
    // Guards the index 2 used below.
    ASSERT_GT(entries.size(), 3u);
    // Held apart from the entry, because the menu's objects go away when the level's scene
    // replaces the home screen.
    const Ref<LevelDescription> third = entries[2]->levelDescription();

    entries[2]->OnPress();
    // The manager can be in the scene before its level is set, so each step is tested before the
    // next is followed. Comparing the description's address makes sure that the chosen level was
    // loaded and not merely some level.
    ASSERT_TRUE(RunUntil([&] {
        const Ref<GameManager> game = World::Get().Find<GameManager>();
        return game && game->level() && game->level()->description == third.get();
    }));
    EXPECT_EQ(user().FindItem(ItemIdConstants::LIFE_CURRENCY_ID)->GetCount(), lives);
}

/// A level started from the menu, and the menu opened over it again. The tutorials count as done, so that no
/// line covers the board.
class RunningLevelTest : public DebugTest {
protected:
    // The base constructor has already reached the home screen. The tutorials have to be marked
    // before the level is started, and the service registered before the menu opens.
    RunningLevelTest() {
        CompleteEveryTutorial(locator());
        RegisterDebugService();
        OpenMenu();
        OpenTab("LevelsTab");
        menu->object().GetComponentInChildren<LoadLevelDebugEntry>()->OnPress();
        // A level that is running may still refuse input, so both are awaited before a test acts
        // on it.
        const bool isRunning = RunUntil([] {
            const Ref<GameManager> game = World::Get().Find<GameManager>();
            return game && game->isRunning() && game->allowInteraction();
        });
        if (!isRunning) ADD_FAILURE() << "the level did not start";
        game = World::Get().Find<GameManager>();
        // Both outcomes are recorded, so that a test can show that the one it asked for came and
        // the other did not.
        game->LevelComplete.Subscribe(game, [this] { hasWon = true; });
        game->LevelFailed.Subscribe(game, [this] { hasLost = true; });
        // The first menu belonged to the home screen. Opening another also points the menu member
        // at it, and Entry and Part search through that member.
        OpenMenu();
    }

    Ref<GameManager> game;
    bool hasWon = false, hasLost = false;
};

TEST_F(RunningLevelTest, WinLevelWinsItAndClosesTheMenu) {
    Entry<CompleteLevelDebugEntry>("Win").OnPress();
    // Gives the outcome time to be raised and the menu time to close before either is checked.
    RunFor(0.5);
    EXPECT_TRUE(hasWon);
    EXPECT_FALSE(hasLost);
    EXPECT_FALSE(views().FindView<DebugMenu>(true));
}

TEST_F(RunningLevelTest, LoseLevelLosesItAndClosesTheMenu) {
    Entry<FailLevelDebugEntry>("Lose").OnPress();
    RunFor(0.5);
    EXPECT_TRUE(hasLost);
    EXPECT_FALSE(hasWon);
    EXPECT_FALSE(views().FindView<DebugMenu>(true));
}

TEST_F(RunningLevelTest, APieceFromTheMenuTakesTheFirstPlaceOfThePalette) {
    OpenTab("PiecesTab");
    // The last entry of the list is used, and its piece is compared with the palette's first
    // place, so the test does not rest on the first entry and the first place happening to agree.
    SpawnPieceDebugEntry& last = *menu->object().GetComponentsInChildren<SpawnPieceDebugEntry>().back();
    // The entry goes with the menu, which closes.
    const auto spawned = last.pieceDescription();
    last.OnPress();
    RunFor(0.5);
    const Ref<Piece> first = game->piecePalette->spawnPoints.front()->piece();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->description, spawned);
    EXPECT_FALSE(views().FindView<DebugMenu>(true));
    // Placing a piece from the menu must leave the level undecided.
    EXPECT_FALSE(hasWon || hasLost);
}

TEST_F(DebugTest, CompletingEveryLevelLeadsBackToTheHomeScreen) {
    RegisterDebugService();
    OpenMenu();
    // Kept to tell the old home screen from the new one. The game is on a home screen already, so
    // waiting for one would succeed at once; the reference turns empty when the old screen is
    // destroyed, and only then does the wait accept the current screen.
    const Ref<View> home = views().currentScreen;
    Entry<CompleteAllLevelsDebugEntry>("WinAll").OnPress();
    ASSERT_TRUE(RunUntil([&] { return !home && views().currentScreen.As<HomeScreen>(); }));

    const auto pack = user().FindItem<LevelPackItem>();
    for (const auto& level :
         locator().GetService<IDescriptionDatabase>()->FindDescriptions<LevelDescription>()) {
        EXPECT_TRUE(pack->HasCompletedLevel(*level)) << level->name();
        // The member function needs this-> because the local variable of the same name already
        // hides it inside its own initialiser.
        const auto* const saved =
            LocalUserNodeExtensions::FindItem<LevelPackItemNode>(this->saved(), pack->itemDescription().Id());
        ASSERT_TRUE(saved);
        // A level with no saved status gives null, which fails the expectation under the level's
        // name and is not dereferenced.
        const LevelStatus* const status = FindNodeById(saved->levels, level->Id());
        EXPECT_TRUE(status && status->isCompleted) << level->name();
    }
}

TEST_F(DebugTest, TheFrameRateViewTogglesAndStaysAcrossScenes) {
    RegisterDebugService();
    OpenMenu();
    auto& toggle = Entry<ToggleFramerateStatsViewDebugEntry>("FrameRate");
    toggle.OnPress();
    // Lets frames pass so that the view has something to measure before its figures are read.
    RunFor(4);
    const Ref<FramerateStatsView> view = views().FindView<FramerateStatsView>(true);
    ASSERT_TRUE(view);
    for (const std::string_view figure : {"Average", "Recent", "Median", "P95"}) {
        // The whole text must be digits, a point and two decimals: "59.94" matches, "60" and
        // "60.0" do not, nor does an empty label.
        EXPECT_THAT(
            view->object().Find("Box/" + std::string(figure) + "/Value")->GetComponent<Label>()->text(),
            MatchesRegex("[0-9]+\\.[0-9][0-9]"))
            << figure;
    }
    EXPECT_THAT(view->object().Find("Box/Frozen/Value")->GetComponent<Label>()->text(),
                MatchesRegex("[0-9]+\\.[0-9][0-9]%"));

    locator().GetService<IGameActionQueue>()->EnqueueGameAction(
        std::make_shared<LoadSceneGameAction>("Gameplay"));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(World::Get().Find<GameManager>()); }));
    // The reference would be empty had the view been destroyed with the home scene, so this tests
    // that it is the same view, still shown.
    EXPECT_TRUE(view && view->isActiveAndEnabled());

    // The menu, with the entry, went with the scene.
    OpenMenu();
    // This entry is a new object that never opened the view. It can close it only by finding the
    // one already there, so the toggle may not rely on a state kept in the entry.
    Entry<ToggleFramerateStatsViewDebugEntry>("FrameRate").OnPress();
    RunFor(0.5);
    EXPECT_FALSE(views().FindView<FramerateStatsView>(true));
}

TEST_F(DebugTest, TheChannelListShowsWhatTheLogWrites) {
    // The channels are shared by the whole process. They are cleared first to start from a known
    // state, and cleared again at the end so that Analytics and Animation do not stay on for later
    // tests.
    DebugUtils::ClearChannels();
    DebugUtils::AddChannel(DebugChannel::Analytics);
    RegisterDebugService();
    OpenMenu();
    OpenTab("ToolsTab");
    Dropdown& list = Part<Dropdown>("ToolsPage/Channels/List");
    // Each row starts with + for a channel that is on and - for one that is off. Only Analytics
    // was added, so the first row has the plus, and 14 is the index of the last of the 15 rows.
    ASSERT_EQ(list.options().size(), 15u);
    EXPECT_EQ(list.options()[0], "+ Analytics");
    EXPECT_EQ(list.options()[1], "- Animation");
    EXPECT_EQ(list.options()[14], "- Presence");

    list.SetValue(1);
    DebugUtils::ToggleChannel(DebugChannel::Animation);
    Entry<ToggleDebugChannelDebugEntry>("Channels").OnValueChanged(1);
    EXPECT_EQ(list.options()[1], "+ Animation");
    // Renewing the rows must not move the selection.
    EXPECT_EQ(list.value(), 1);
    DebugUtils::ClearChannels();
}

/// The start of a run, before the player's record has been read.
class UserEntryTest : public HostTest {
protected:
    // Built on HostTest directly, because DebugTest's constructor waits for the home screen, and
    // by then the user has long arrived.
    UserEntryTest() : HostTest(RegisterGameAndDebugTypes) {}
    void TearDown() override { StopHost(); }
};

TEST_F(UserEntryTest, AnEntryEnabledBeforeTheUserIsReadyOnceItArrives) {
    StartGame();
    // The database is made early in the start-up, and the user arrives at its end.
    for (int frame = 0; frame < 600 && !DescriptionDatabase::instance(); ++frame) RunFrames();
    const Ref<MainController> main = MainController::instance();
    ASSERT_TRUE(DescriptionDatabase::instance());
    // The test needs this gap, with the database made and the user still missing. Should the
    // start-up ever close it, the test stops here and does not pass without having tried anything.
    ASSERT_FALSE(main->localUser());
    // A local object that the locator knows by its address, so it has to be unregistered before
    // the test ends; the host is stopped later, in TearDown.
    NullDebugService debugService;
    main->serviceLocator().Register(&debugService);

    // Of the coins' id, so that it stands for them; the count is left empty, which reads as 0.
    content.Add("Coins", R"(is: ItemDescription
id: 1001
componentDescriptions:
  - {is: StackableComponentDescription, id: 1}
)");
    content.Add("CoinsEntry", R"(components:
  RectTransform: {size: 100}
  SetItemCountDebugEntry: {itemDescription: Coins}
children:
  - name: Set
    components:
      RectTransform: {size: 100}
      Button: {}
)");
    // Created through the locator so that the entry can be given its services, and kept inactive
    // so that the entry is first enabled by SetActive, after the object has been marked to outlive
    // scene changes.
    const Ref<SceneObject> object = ServiceLocatorExtensions::Instantiate(
        main->serviceLocator(), content.Load<Template>("CoinsEntry")->root(), {}, {.keepInactive = true});
    // The start-up may change scenes before the user arrives. The entry has to survive that, as
    // the reference taken below is used afterwards; the later check of object confirms it.
    object->KeepAcrossScenes();
    object->SetActive(true);
    SetItemCountDebugEntry& entry = *object->GetComponent<SetItemCountDebugEntry>();

    for (int frame = 0; frame < 600 && !main->localUser(); ++frame) RunFrames();
    ASSERT_TRUE(main->localUser());
    ASSERT_TRUE(object);
    // With the user there, the entry still stays switched off and its button does not react. The
    // handler is therefore called directly, and it must find the user's coins even though it was
    // enabled before there was a user.
    EXPECT_FALSE(entry.enabled());
    EXPECT_FALSE(object->Find("Set")->GetComponent<Button>()->interactable());
    const std::shared_ptr<BaseItem> coins = main->localUser()->FindItem(ItemIdConstants::COIN_CURRENCY_ID);
    // A new player has to own some coins, or the 0 after the press would prove nothing.
    ASSERT_NE(coins->GetCount(), 0);
    entry.OnPress();
    EXPECT_EQ(coins->GetCount(), 0);
    // The object was kept across scenes, so no scene change removes it. It goes before the service
    // that its entry may use is unregistered.
    object->DestroyImmediately();
    main->serviceLocator().Unregister(&debugService);
}
