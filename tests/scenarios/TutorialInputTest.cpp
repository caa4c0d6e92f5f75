#include <ranges>

#include "app/MainController.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/rules/GameManager.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/screens/ResourceToggleButton.h"
#include "player/tutorials/TutorialDescription.h"
#include "player/tutorials/TutorialManager.h"
#include "playtest/Board.h"
#include "scenarios/PlayedGame.h"
#include "shell/views/ViewManager.h"

namespace {

constexpr int FirstLevelTutorialId = 7001;

/// What a player does in the middle of the first level's tutorial, while the hand shows the first drag.
struct Disturbance {
    const char* name;
    /// Commands, one a line.
    const char* commands;

    friend void PrintTo(const Disturbance& disturbance, std::ostream* out) { *out << disturbance.name; }
};

constexpr Disturbance Disturbances[] = {
    {"TapsAnywhere", "tap 0.05 0.97\ntap-cell 8 8\ntap 0.5 0.1\ntap Bomb"},
    {"TheBackKey", "back\nwait 1\nback"},
    {"AWrongDrop", "drag 1 2 6\nwait 1\ndrag 2 7 7"},
    {"APause", "pause\nwait 3\nresume"},
    // The tutorial stays to be done, and starts again with the level.
    {"LeavingTheLevel", "tap Quit\nwait 0.5\ntap Continue\nuntil MainMenu\nwait 2\nlevel 1\nuntil turn"},
};

class TutorialInput : public PlayedGame, public testing::WithParamInterface<Disturbance> {
protected:
    IServiceLocator& locator() const { return MainController::instance()->serviceLocator(); }
};

} // namespace

// Whatever the player does meanwhile, the tutorial can be finished; it leaves no piece restricted and no
// control locked, and the level can be played to its end.
TEST_P(TutorialInput, LeavesTheFirstLevelsTutorialFinishable) {
    for (const char* step :
         {"level 1", "until turn", "wait 1", "tap 0.5 0.5", "wait 1", "tap 0.5 0.5", "wait 1"})
        Expect(step);
    for (const auto line : std::views::split(std::string_view(GetParam().commands), '\n'))
        Expect(std::string_view(line.begin(), line.end()));
    Expect("wait 1");

    Expect("tutorial");
    const TutorialManager& tutorials = *locator().GetService<TutorialManager>();
    EXPECT_FALSE(tutorials.isShowingTutorial());
    EXPECT_TRUE(tutorials.HasCompleted(
        locator().GetService<IDescriptionDatabase>()->FindDescription<TutorialDescription>(
            FirstLevelTutorialId)));
    const Ref<GameManager> game = Board::Find();
    ASSERT_TRUE(game);
    game->piecePalette->ForAllPieces(
        [](Piece& piece, int slot) { EXPECT_TRUE(piece.restrictions().empty()) << "slot " << slot; });
    // The boosters wait for their hand-overs, many levels on; the tutorial's own locks are gone.
    const Ref<GameScreen> screen = locator().GetService<ViewManager>()->FindView<GameScreen>(true);
    ASSERT_TRUE(screen);
    for (const Ref<BoosterButton>& booster : screen->boosterButtons())
        EXPECT_EQ(booster->isLocked(), booster->isWaitingForHandOver()) << booster->object().name();
    EXPECT_EQ(Run("state")["buttons"], JsonValue(Corvantine::JsonText::JsonArray{"Quit"}));
    EXPECT_EQ(Run("autoplay")["won"], JsonValue(true));
}

INSTANTIATE_TEST_SUITE_P(Disturbances, TutorialInput, testing::ValuesIn(Disturbances),
                         [](const testing::TestParamInfo<Disturbance>& info) { return info.param.name; });
