/*
 * Checks when the hint for an idle player appears and what holds it back. StartWithHints starts a
 * level, gives it a tilemap for the hint and records each HintShown event in shown, so a test can
 * tell a hint that stays from one that is shown again. The tests then run the clock to points
 * before and after the timeout, around touches, new pieces and a continue.
 */
#include "gameplay/GameplayTest.h"
#include "gameplay/board/GameCamera.h"
#include "gameplay/board/Level.h"
#include "gameplay/boosters/BlockContinueDescription.h"
#include "gameplay/hints/GameHints.h"
#include "gameplay/pieces/Piece.h"
#include "host/graphics/tiles/Tilemap.h"
#include "host/graphics/tiles/TilemapRenderer.h"
#include "host/scene/SceneObject.h"

namespace {

// In seconds. The tests look at Timeout - 0.5 = 2.5 s, when nothing may show yet, and at 3.5 s,
// when a hint that is due must be there.
constexpr int Timeout = 3;

class HintsTest : public GameplayTest {
protected:
    /// A level with its hint layer over the board.
    void StartWithHints(std::string_view board) {
        StartLevel({.board = board});
        GameHints& hints = *game().gameHints();
        // The layer hangs under the level's object, so the level has to be started first.
        const Ref<SceneObject> layer = SceneObject::Create("Hints", &game().level()->object());
        hints.hintTilemap = layer->AddComponent<Tilemap>();
        hints.hintTilemapRenderer = layer->AddComponent<TilemapRenderer>();
        hints.timeoutDuration = Timeout;
        hints.HintShown.Subscribe(&hints, [this](Piece& piece, Cell cell) {
            shown.push_back({&piece, cell});
        });
        // Comes last, so the wait begins with the layer, the timeout and the listener in place.
        hints.Clear();
    }

    std::vector<Cell> HintCells() const {
        std::vector<Cell> cells;
        const Tilemap& layer = *game().gameHints()->hintTilemap;
        for (const Cell cell : layer.cellBounds()) {
            if (layer.HasTile(cell)) cells.push_back(cell);
        }
        return cells;
    }

    bool isShown() const { return game().gameHints()->isHintShown(); }

    /// Somewhere on the board, away from the palette.
    Vec2 BoardPoint() const {
        return game().gameCamera->WorldToScreenPosition(game().level()->tilemap->CellCenterToWorld({1, 1}));
    }

    std::vector<std::pair<Piece*, Cell>> shown;
};

// Only the middle cell is free, so only a single piece fits, and only there.
constexpr std::string_view OneHole =
    "#####\n"
    "#ooo#\n"
    "#o.o#\n"
    "#ooo#\n"
    "#####";

TEST_F(HintsTest, AnIdlePlayerIsShownWhereTheFirstPieceThatFitsCanGo) {
    StartWithHints(OneHole);
    // The hole is one cell, so neither the pair side by side in slot 0 nor the upright pair in
    // slot 2 fits, and the hint must pass over slot 0 to reach slot 1.
    Give(0, "oo");
    Piece& single = Give(1, "o");
    Give(2, "o\no");

    RunFor(Timeout - 0.5);
    EXPECT_FALSE(isShown());
    RunFor(1);
    ASSERT_TRUE(isShown());
    EXPECT_EQ(HintCells(), (std::vector<Cell>{{2, 2}}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, &single);
    EXPECT_EQ(shown[0].second, Cell(2, 2));
    EXPECT_FALSE(single.isDragging());

    RunFor(Timeout * 2);
    EXPECT_EQ(shown.size(), 1u) << "It stays, and is not shown again, until the next turn";
    game().gameHints()->Clear();
    EXPECT_FALSE(isShown());
}

TEST_F(HintsTest, AFingerOnTheScreenHoldsTheHintBack) {
    StartWithHints(OneHole);
    Give(0, "o");
    Press(BoardPoint());
    RunFor(Timeout * 2);
    EXPECT_FALSE(isShown()) << "Not while the finger is down";

    Release(BoardPoint());
    RunFor(Timeout - 0.5);
    EXPECT_FALSE(isShown()) << "The wait starts afresh when it lifts";
    RunFor(1);
    EXPECT_TRUE(isShown());
}

TEST_F(HintsTest, WhenNothingFitsItTriesOnceUntilTheNextTouch) {
    StartWithHints(
        "#####\n"
        "#ooo#\n"
        "#o.o#\n"
        "#ooo#\n"
        "#####");
    for (int slot = 0; slot < 3; ++slot) Give(slot, "oo");
    RunFor(Timeout + 0.5);
    EXPECT_FALSE(isShown());

    // One of them now fits: only a touch or a new turn makes it look again.
    Give(0, "o");
    // Six seconds, twice the timeout, so a second search on a timer would have found the new
    // piece.
    RunFor(Timeout * 2);
    EXPECT_FALSE(isShown());
    Press(BoardPoint());
    Release(BoardPoint());
    RunFor(Timeout + 0.5);
    EXPECT_TRUE(isShown());
}

TEST_F(HintsTest, ThereAreNoHintsWhileAContinueRuns) {
    StartWithHints(
        "######\n"
        "#....#\n"
        "#....#\n"
        "#....#\n"
        "######");
    BlockContinueDescription fire;
    fire.blockDescription = &Kind("Fire");
    fire.piecePlacementLimit = PiecePlacementLimit::One;
    game().UseContinueAbility(fire);
    RunFor(Timeout * 2);
    EXPECT_FALSE(isShown());
    EXPECT_TRUE(shown.empty());

    // The limit is one piece, so this single drop uses the continue up.
    ASSERT_TRUE(Drop(0, {1, 1}));
    ASSERT_FALSE(game().currentContinue());
    RunFor(Timeout + 0.5);
    EXPECT_TRUE(isShown()) << "Hints come back with the continue's end";
}

} // namespace
