/*
 * Follows one piece from its spawn point through press, drag and release, and checks the events it
 * raises and the cell its ghost takes. DealCounted must come first in each test: it starts the
 * level, deals the piece and counts its events. FingerFor then turns a target cell into a screen
 * position to move to, and GhostCell reads the resulting cell back. The Blocked handler sends the
 * piece home, so a refused drop ends on the spawn point and the piece can be dragged again.
 */
#include "gameplay/blocks/BlockDescription.h"
#include "gameplay/board/BoardTest.h"
#include "host/graphics/tiles/TilemapRenderer.h"
#include "host/scene/SceneObject.h"

namespace {

// Rows are written from the top, while cells count from the bottom left corner. The field
// therefore runs from (1, 1) to (7, 5), with C at (3, 4) and j at (3, 3).
constexpr std::string_view Board =
    "#########\n"
    "#.......#\n"
    "#..C....#\n"
    "#..j....#\n"
    "#.......#\n"
    "#.......#\n"
    "#########";

/// A piece on its spawn point below the board, with its events counted.
class PieceTest : public BoardTest {
protected:
    // The counters must outlive the game, which sends back a piece that is still held when it quits.
    ~PieceTest() override { StopHost(); }

    Ref<Piece> DealCounted(const std::string& name) {
        StartLevel(Board);
        const Ref<Piece> piece = Deal(name);
        piece->Picked.Subscribe(Owner(piece), [this](Piece&) { ++picked; });
        piece->Placed.Subscribe(Owner(piece), [this](Piece&) { ++placed; });
        // This handler, and not the count alone, matters to the tests: it returns the piece, so a
        // test can go on from the spawn point after a refused drop.
        piece->Blocked.Subscribe(Owner(piece), [this](Piece& blocked) {
            ++blocked_;
            blocked.ReturnToSpawnPoint();
        });
        piece->Moved.Subscribe(Owner(piece), [this](Piece&) { ++moved; });
        return piece;
    }

    /// The finger where the middle of a piece of that size must be for its lower-left cell to land on `cell`.
    Vec2 FingerFor(const Piece& piece, Cell cell) const {
        // CellToWorld gives the cell's corner, and offset() leads from the piece's lower-left
        // corner to its middle, which is the point that sits under the finger.
        return ScreenOf(level->tilemap->CellToWorld(cell) + piece.offset());
    }

    bool IsGhostShown(const Piece& piece) const { return piece.ghost()->tilemapRenderer->enabled(); }

    Cell GhostCell(const Piece& piece) const {
        return level->tilemap->WorldToCell(piece.ghost()->transform().position());
    }

    // Sends the finger's id along, which the tests with two fingers need to tell them apart.
    void Touch(InputEvent::Kind kind, Vec2 position, int finger) {
        Send({.kind = kind, .position = position, .id = finger});
    }

    int picked = 0, placed = 0, blocked_ = 0, moved = 0;
};

TEST_F(PieceTest, ThePieceLiftsAndFollowsTheFingerInTheFrameOfThePress) {
    const Ref<Piece> piece = DealCounted("Domino");
    EXPECT_EQ(piece->transform().localScale(), Vec2(Piece::SpawnPointScale));
    EXPECT_FALSE(IsGhostShown(*piece));

    // The press is a little off the middle. The check further down finds the middle at the finger,
    // so the piece jumps there and does not keep the distance at which it was gripped.
    const Vec2 start = ScreenOf(piece->center()) + Vec2(10, 5);
    Press(start);
    EXPECT_TRUE(piece->isDragging());
    EXPECT_EQ(picked, 1);
    // Lifting the piece to the finger already counts as a move, which is why the first real move
    // brings the count to 2.
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(piece->transform().localScale(), Vec2(1));
    EXPECT_NEAR(glm::distance(ScreenOf(piece->center()), start), 0, 0.01f);

    Move(FingerFor(*piece, {2, 2}));
    EXPECT_EQ(moved, 2);
    EXPECT_TRUE(IsGhostShown(*piece));
    EXPECT_EQ(GhostCell(*piece), Cell(2, 2));
    EXPECT_EQ(piece->ghost()->isValid(), true);
    // A domino is two cells wide, so from (2, 2) it covers (2, 2) and (3, 2) but not (4, 2).
    EXPECT_TRUE(piece->HasGhostAtLevelTile({3, 2}));
    EXPECT_FALSE(piece->HasGhostAtLevelTile({4, 2}));

    Release(FingerFor(*piece, {2, 2}));
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(blocked_, 0);
    EXPECT_FALSE(piece->isDragging());
}

TEST_F(PieceTest, TheGhostSnapsToTheNearestCellWithHalvesToEven) {
    const Ref<Piece> piece = DealCounted("Single");
    Press(ScreenOf(piece->center()));
    // The origin of a single cell is half a cell below and left of the finger.
    for (const auto& [finger, cell] : {std::pair{Vec2(3.0f, 3.5f), Cell(2, 3)},
                                       {Vec2(4.0f, 3.5f), Cell(4, 3)},
                                       {Vec2(3.4f, 2.9f), Cell(3, 2)},
                                       {Vec2(5.6f, 4.6f), Cell(5, 4)}}) {
        // Take half a cell off each axis, then round. Finger (3.0, 3.5) gives origin (2.5, 3.0)
        // and cell (2, 3); finger (4.0, 3.5) gives (3.5, 3.0) and cell (4, 3), so one half goes
        // down and the other up. The last two have no halves: (2.9, 2.4) becomes (3, 2) and (5.1,
        // 4.1) becomes (5, 4).
        Move(ScreenOf(finger));
        EXPECT_EQ(GhostCell(*piece), cell) << finger.x << ", " << finger.y;
    }
}

TEST_F(PieceTest, ADropMustLieInsideTheRingOnFreeCellsOrOnesThatItMayCover) {
    struct Case {
        Cell cell;
        bool isShown, isValid, isPlaced;
    };
    // The domino covers the cell and its right neighbour. From (0, 1) or (7, 1) it touches the
    // wall ring, so no ghost shows at all. From (2, 4) it would cover the C at (3, 4), so the
    // ghost shows but is not valid. From (3, 3) it covers the j, which is allowed. From (6, 5) it
    // just fits into the top right corner.
    for (const Case& c : {Case{{1, 1}, true, true, true}, Case{{0, 1}, false, false, false},
                          Case{{7, 1}, false, false, false}, Case{{2, 4}, true, false, false},
                          Case{{3, 3}, true, true, true}, Case{{6, 5}, true, true, true}}) {
        // The counters belong to the fixture and would carry over from the case before.
        placed = blocked_ = 0;
        const Ref<Piece> piece = DealCounted("Domino");
        Press(ScreenOf(piece->center()));
        Move(FingerFor(*piece, c.cell));
        EXPECT_EQ(IsGhostShown(*piece), c.isShown) << c.cell.x << ", " << c.cell.y;
        if (c.isShown) {
            EXPECT_EQ(piece->ghost()->isValid(), c.isValid) << c.cell.x << ", " << c.cell.y;
        }
        Release(FingerFor(*piece, c.cell));
        EXPECT_EQ(placed, c.isPlaced ? 1 : 0) << c.cell.x << ", " << c.cell.y;
        EXPECT_EQ(blocked_, c.isPlaced ? 0 : 1) << c.cell.x << ", " << c.cell.y;
        // DealCounted starts a new level in each pass, so the old level and piece go first, and a
        // frame runs before the next case.
        level->object().Destroy();
        piece->object().Destroy();
        RunFrames();
    }
}

TEST_F(PieceTest, ARestrictedPieceLandsOnlyOnTheListedCells) {
    const Ref<Piece> piece = DealCounted("Domino");
    piece->AddRestriction({4, 2});
    piece->AddRestriction({5, 2});
    piece->AddRestriction({4, 2});
    // Adding (4, 2) twice keeps one entry, so three calls give two cells.
    EXPECT_EQ(piece->restrictions().size(), 2u);
    // Every cell of the piece must be listed. From (3, 2) the domino covers (3, 2), which is not,
    // while from (4, 2) it covers exactly the two listed cells.
    EXPECT_FALSE(piece->CanBePlacedAt({3, 2}));
    EXPECT_TRUE(piece->CanBePlacedAt({4, 2}));
    // An empty list means no restriction, not that no cell is allowed.
    piece->ClearRestriction();
    EXPECT_TRUE(piece->CanBePlacedAt({3, 2}));
}

TEST_F(PieceTest, APressBeyondTheHitRadiusOrWhileInteractionIsOffPicksNothing) {
    const Ref<Piece> piece = DealCounted("Domino");
    const Vec2 middle = ScreenOf(piece->center());
    // 0.125 of the viewport's width is 135 pixels.
    Tap(middle + Vec2(140, 0));
    piece->allowInteraction = false;
    // This tap is dead centre, so only the switched-off interaction can keep it from picking the
    // piece. The count of 0 covers this tap and the one out of reach.
    Tap(middle);
    EXPECT_EQ(picked, 0);
    piece->allowInteraction = true;
    Tap(middle + Vec2(130, 0));
    EXPECT_EQ(picked, 1);
}

TEST_F(PieceTest, ASecondFingerNeitherMovesNorDropsThePiece) {
    const Ref<Piece> piece = DealCounted("Domino");
    Touch(InputEvent::Kind::TouchDown, ScreenOf(piece->center()), 1);
    Touch(InputEvent::Kind::TouchMove, FingerFor(*piece, {2, 2}), 1);
    // The first finger holds the piece at (2, 2). The second goes down, moves and lifts elsewhere
    // on the board, and must change neither the ghost nor the drag.
    Touch(InputEvent::Kind::TouchDown, FingerFor(*piece, {5, 5}), 2);
    Touch(InputEvent::Kind::TouchMove, FingerFor(*piece, {6, 5}), 2);
    EXPECT_EQ(GhostCell(*piece), Cell(2, 2));
    Touch(InputEvent::Kind::TouchUp, FingerFor(*piece, {6, 5}), 2);
    EXPECT_TRUE(piece->isDragging());
    EXPECT_EQ(placed + blocked_, 0);
    Touch(InputEvent::Kind::TouchUp, FingerFor(*piece, {2, 2}), 1);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(GhostCell(*piece), Cell(2, 2));
}

TEST_F(PieceTest, AReleaseOutsideTheWindowSendsThePieceBack) {
    const Ref<Piece> piece = DealCounted("Domino");
    Press(ScreenOf(piece->center()));
    Move(FingerFor(*piece, {2, 2}));
    // The finger was over a valid cell just before, so this also shows that the last good cell is
    // not used once the release is outside.
    Move({-40, 2100});
    Release({-40, 2100});
    EXPECT_EQ(blocked_, 1);
    EXPECT_EQ(placed, 0);
    EXPECT_FALSE(IsGhostShown(*piece));
    EXPECT_EQ(piece->transform().localScale(), Vec2(Piece::SpawnPointScale));
}

TEST_F(PieceTest, APauseInTheMiddleOfADragEndsItAsARelease) {
    const Ref<Piece> piece = DealCounted("Domino");
    Press(ScreenOf(piece->center()));
    // Cell (0, 2) lies in the wall, so ending the drag here as a release must raise Blocked and
    // not Placed.
    Move(FingerFor(*piece, {0, 2}));
    Send({.kind = InputEvent::Kind::PointerLost});
    Send({.kind = InputEvent::Kind::Pause});
    EXPECT_FALSE(piece->isDragging());
    // Both the lost pointer and the pause could end the drag, yet Blocked is raised once.
    EXPECT_EQ(blocked_, 1);
    Send({.kind = InputEvent::Kind::Resume});
    // A full drag after the resume shows that the interrupted one left nothing behind that stops
    // the piece from being picked again.
    Drag(ScreenOf(piece->center()), FingerFor(*piece, {4, 1}));
    EXPECT_EQ(placed, 1);
}

TEST_F(PieceTest, APauseThatLosesNoPointerStillSendsThePieceBack) {
    const Ref<Piece> piece = DealCounted("Domino");
    Press(ScreenOf(piece->center()));
    Move(FingerFor(*piece, {2, 2}));
    // The piece hovers over a cell where it would fit, but a pause without a lost pointer must
    // return it and not place it.
    Send({.kind = InputEvent::Kind::Pause});
    EXPECT_FALSE(piece->isDragging());
    EXPECT_EQ(blocked_, 1);
    // The late release and the move after the resume belong to a drag that is already over, so
    // they must not place or lift the piece.
    Release(FingerFor(*piece, {2, 2}));
    Send({.kind = InputEvent::Kind::Resume});
    Move(FingerFor(*piece, {3, 3}));
    EXPECT_EQ(placed, 0);
    EXPECT_EQ(piece->transform().localScale(), Vec2(Piece::SpawnPointScale));
}

TEST_F(PieceTest, ReplacedBlocksShowInThePieceAndItsGhost) {
    const Ref<Piece> piece = DealCounted("Corner");
    EXPECT_EQ(piece->tileTemplate(), TileNamed("Glass"));
    EXPECT_TRUE(piece->ContainsTile(TileNamed("Glass")));
    piece->ReplaceBlocks(*content.Load<BlockDescription>("Blocks/Jam"));
    EXPECT_FALSE(piece->ContainsTile(TileNamed("Glass")));
    EXPECT_TRUE(piece->ContainsTile(TileNamed("Jam")));
    EXPECT_EQ(piece->ghost()->tilemap->GetTile({0, 1}), TileNamed("Jam"));
    // Replacing the blocks changes the tiles but not the shape: the corner still has no cell at
    // (1, 1).
    EXPECT_FALSE(piece->ghost()->tilemap->HasTile({1, 1}));
    // Jam covers no jam.
    EXPECT_FALSE(piece->CanBePlacedAt({2, 3}));
}

} // namespace
