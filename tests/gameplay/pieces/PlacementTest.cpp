/*
 * Tries pieces within the whole game: which cells the search offers, which pieces are dimmed,
 * which lines a drag lights up and which gestures must leave the board alone. Each test starts a
 * level from a drawn board and puts pieces on palette points by index with Give. It then asks the
 * game directly or sends input at screen positions computed with the game's camera. After a drop
 * the turn has to settle before Rows is compared.
 */
#include "gameplay/GameplayTest.h"
#include "gameplay/board/GameCamera.h"
#include "gameplay/board/GameDisplay.h"
#include "gameplay/board/Level.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/pieces/PieceSpawnPoint.h"
#include "host/scene/SceneObject.h"

namespace {

using PlacementTest = GameplayTest;

// Six wide and five high, with one block in the field.
constexpr std::string_view OneBlockBoard =
    "######\n"
    "#....#\n"
    "#.o..#\n"
    "#....#\n"
    "######";

TEST_F(PlacementTest, TheSearchGoesColumnByColumnAndLeavesThePieceOnItsPoint) {
    StartLevel({.board = OneBlockBoard});
    Piece& piece = Give(0, "oo");
    // The field spans x 1 to 4 and y 1 to 3, with the block at (2, 2). In row 2 the domino would
    // hit it from x 1 or 2, so only (3, 2) remains, and from x 4 it would run into the wall.
    // Within a column y rises.
    EXPECT_EQ(game().GetAllPlaceablePositions(&piece),
              (std::vector<Cell>{{1, 1}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(game().GetPlaceablePosition(&piece), Cell(1, 1));
    // The search tries the piece in many cells, so scale and position are checked to show that no
    // trace of it is left.
    EXPECT_EQ(piece.transform().localScale(), Vec2(Piece::SpawnPointScale));
    EXPECT_EQ(piece.transform().position() + piece.offsetScaled(),
              piece.spawnPoint()->transform().position());
    // A null piece is accepted: it has no position and gives an empty list.
    EXPECT_EQ(game().GetPlaceablePosition(Ref<Piece>()), std::nullopt);
    EXPECT_TRUE(game().GetAllPlaceablePositions(Ref<Piece>()).empty());
}

TEST_F(PlacementTest, APieceThatFitsNowhereIsDimmedAndReported) {
    StartLevel({.board = "#####\n"
                         "#o.o#\n"
                         "#o.o#\n"
                         "#####"});
    // The free cells are (2, 1) and (2, 2), a column one cell wide. The single and the upright
    // pair fit there, the flat domino does not.
    Piece& single = Give(0, "o");
    Piece& domino = Give(1, "oo");
    Piece& column = Give(2, "o\no");
    std::vector<std::pair<Piece*, bool>> reported;
    game().PlaceabilityChanged.Subscribe(
        Owner(&game()), [&](Piece& piece, bool placeable) { reported.emplace_back(&piece, placeable); });
    game().HighlightPlaceablePieces();
    // Each piece is reported once, in the order of the points, and those that fit are reported
    // too.
    EXPECT_EQ(reported,
              (std::vector<std::pair<Piece*, bool>>{{&single, true}, {&domino, false}, {&column, true}}));
    EXPECT_EQ(domino.tilemap->color, Piece::UnPlaceableColor);
    EXPECT_EQ(single.tilemap->color, Piece::PlaceableColor);
    EXPECT_TRUE(game().CanAnyPieceBePlaced());

    game().RemovePiece(&single);
    game().RemovePiece(&column);
    EXPECT_TRUE(game().piecePalette->spawnPoints[0]->isEmpty());
    // Just the domino is left, and removing pieces has freed no room on the board.
    EXPECT_FALSE(game().CanAnyPieceBePlaced());
    RunFrames();
    EXPECT_EQ(PieceAt(0), nullptr);
}

TEST_F(PlacementTest, DraggingShowsTheLinesThatTheDropWouldClear) {
    StartLevel({.board = "######\n"
                         "#....#\n"
                         "#oo..#\n"
                         "#....#\n"
                         "######"});
    Piece& piece = Give(0, "oo");
    const auto screenOf = [&](Vec2 world) { return game().gameCamera->WorldToScreenPosition(world); };
    // The piece's middle follows the finger, so its offset is added to the corner of the target
    // cell.
    const auto fingerFor = [&](Cell cell) {
        return screenOf(game().level()->tilemap->CellToWorld(cell) + piece.offset());
    };
    Press(screenOf(piece.center()));
    Move(fingerFor({3, 2}));
    const GameDisplay& display = *game().gameDisplay();
    // The blocks that are there already; the ghost shows the rest.
    EXPECT_EQ(display.highlightedPositions(), (std::vector<Cell>{{1, 2}, {2, 2}}));
    // A few pixels do not change the cell. The list must stay at two entries and not gather the
    // same cells again.
    Move(fingerFor({3, 2}) + Vec2(3, -2));
    EXPECT_EQ(display.highlightedPositions().size(), 2u);
    // One row higher the domino completes nothing, so the earlier highlight has to go.
    Move(fingerFor({3, 3}));
    EXPECT_TRUE(display.highlightedPositions().empty());
    Move(fingerFor({3, 2}));
    Release(fingerFor({3, 2}));
    // Clearing takes time, so the board is read after the turn has run its course.
    Settle();
    EXPECT_EQ(Rows(),
              "######\n"
              "#....#\n"
              "#....#\n"
              "#....#\n"
              "######");
    EXPECT_TRUE(display.highlightedPositions().empty());
}

TEST_F(PlacementTest, ASecondFingerAReleaseOutsideTheWindowOrAPauseLeaveTheBoardAsItWas) {
    StartLevel({.board = OneBlockBoard});
    const std::string before = Rows();
    Piece& piece = Give(0, "oo");
    const auto screenOf = [&](Vec2 world) { return game().gameCamera->WorldToScreenPosition(world); };
    const Vec2 onBoard = screenOf(game().level()->tilemap->CellToWorld({1, 1}) + piece.offset());

    Send({.kind = InputEvent::Kind::TouchDown, .position = screenOf(piece.center()), .id = 1});
    Send({.kind = InputEvent::Kind::TouchMove, .position = onBoard, .id = 1});
    // The second finger goes down and up over the board while the first holds the piece. If its
    // release counted, the domino could land.
    Send({.kind = InputEvent::Kind::TouchDown, .position = onBoard + Vec2(200, 0), .id = 2});
    Send({.kind = InputEvent::Kind::TouchUp, .position = onBoard + Vec2(200, 0), .id = 2});
    Send({.kind = InputEvent::Kind::TouchMove, .position = {-50, -50}, .id = 1});
    Send({.kind = InputEvent::Kind::TouchUp, .position = {-50, -50}, .id = 1});
    Settle();
    EXPECT_EQ(Rows(), before);

    // The second half repeats the attempt with one pointer and a pause over a cell that would take
    // the piece. The release arrives while paused and must not place it.
    Press(screenOf(piece.center()));
    Move(onBoard);
    Send({.kind = InputEvent::Kind::Pause});
    Release(onBoard);
    Send({.kind = InputEvent::Kind::Resume});
    RunFrames(2);
    EXPECT_EQ(Rows(), before);
    // The piece is the same object on its old point, not a newly dealt one.
    EXPECT_EQ(PieceAt(0), &piece);
    EXPECT_FALSE(piece.isDragging());
    EXPECT_EQ(piece.transform().localScale(), Vec2(Piece::SpawnPointScale));
    EXPECT_TRUE(game().allowInteraction());
    EXPECT_TRUE(game().gameDisplay()->highlightedPositions().empty());
}

} // namespace
