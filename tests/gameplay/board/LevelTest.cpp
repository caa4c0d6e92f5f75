/*
 * Checks a level's measurements, its background and frame, the camera that fits it on the screen,
 * and the content check that refuses levels which cannot be played. The geometry tests start a
 * level from a drawn board and compare cells, world positions and screen positions. The content
 * tests join pieces of YAML into a level and expect an error that names the file and line, so the
 * number of lines in the shared text matters.
 */
#include <gmock/gmock.h>

#include "app/RegisterTypes.h"
#include "gameplay/board/BoardTest.h"
#include "gameplay/board/GameDisplay.h"
#include "gameplay/board/LevelCheck.h"
#include "host/graphics/Camera.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/scene/SceneObject.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Nine wide and seven high, so that swapped axes show.
constexpr std::string_view Board =
    "#########\n"
    "#.......#\n"
    "#..C....#\n"
    "#.......#\n"
    "#.......#\n"
    "#.......#\n"
    "#########";

class LevelTest : public BoardTest {};

// The measurements take in the ring of walls and IsWithinBounds leaves it out. On this board of 9
// by 7 the field is x 1 to 7 and y 1 to 5.
TEST_F(LevelTest, TheRingIsOutsideTheField) {
    StartLevel(Board);
    EXPECT_EQ(level->minPos(), Cell(0, 0));
    EXPECT_EQ(level->maxPos(), Cell(8, 6));
    EXPECT_EQ(level->width(), 9);
    EXPECT_EQ(level->height(), 7);
    // The offset is the middle of the whole board, half of 9 and half of 7.
    EXPECT_EQ(level->offset(), Vec2(4.5f, 3.5f));
    // Rows are drawn from the top, so the third of seven is y 4. Read from the bottom, the crate
    // would turn up at y 2.
    EXPECT_EQ(level->tilemap->GetTile({3, 4}), TileNamed("Crate"));

    for (const auto& [cell, isWithin] : {std::pair{Cell(1, 1), true},
                                         {Cell(7, 5), true},
                                         {Cell(0, 3), false},
                                         {Cell(8, 3), false},
                                         {Cell(4, 0), false},
                                         {Cell(4, 6), false},
                                         {Cell(9, 9), false}}) {
        EXPECT_EQ(level->IsWithinBounds(cell), isWithin) << cell.x << ", " << cell.y;
    }
    // Unlike the bounds check, these ranges include the ring.
    const std::vector<int> xs(level->XPositions().begin(), level->XPositions().end());
    const std::vector<int> ys(level->YPositions().begin(), level->YPositions().end());
    EXPECT_EQ(xs, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(ys, (std::vector{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(LevelTest, TheBackgroundFillsTheFieldAndTheFrameGoesRoundIt) {
    const Ref<SceneObject> display = Spawn(R"(
components:
  Tilemap: {}
  GameDisplay: {backgroundTilemap: ., backgroundTile: Tiles/Cell, borderSprite: Frame, borderWidth: 0.75}
children:
  - name: Frame
    components: {SpriteRenderer: {}}
)");
    StartLevel(Board);
    display->GetComponent<GameDisplay>()->DrawBackgroundTiles(*level);

    const Ref<Tilemap> background = display->GetComponent<Tilemap>();
    // The upper corner is exclusive: (8, 6) means that the last filled cell is (7, 5).
    EXPECT_EQ(background->cellBounds(), (CellBounds{{1, 1}, {8, 6}}));
    for (const Cell cell : background->cellBounds()) EXPECT_EQ(background->GetTile(cell), TileNamed("Cell"));
    const Ref<SpriteRenderer> frame = display->Find("Frame")->GetComponent<SpriteRenderer>();
    // The border width is added once to each side length, 7 + 0.75 and 5 + 0.75, so half of it
    // lies on each side of the field.
    EXPECT_EQ(frame->size(), Vec2(7.75f, 5.75f));
    EXPECT_EQ(frame->transform().position(), Vec2(4.5f, 3.5f));

    display->GetComponent<GameDisplay>()->ClearAllTiles();
    EXPECT_FALSE(background->HasTile({1, 1}));
}

TEST_F(LevelTest, TheCameraFitsTheLevelAndAMarginIntoTheWidth) {
    camera->SetPosition({0, 2});
    camera->inputOffsetScale = 0.25f;
    // Ten cells and a margin of 0.5 on either side make 11 units across a screen of 1080 by 1920.
    // Half of 11 times 1920 / 1080 is 9.78, since an orthographic size is half the visible height.
    camera->SetSize(10);
    // (1 + 10) / 4 * 1920 / 540
    EXPECT_FLOAT_EQ(camera->camera().orthographicSize, 9.777778f);
    EXPECT_FLOAT_EQ(camera->inputOffset(), 9.777778f / 4);

    StartLevel(Board);
    // The earlier position (0, 2) and the level's offset (4.5, 3.5) add up. The offset alone would
    // give a y of 3.5.
    EXPECT_EQ(camera->transform().position(), Vec2(4.5f, 5.5f));
    // The ring's outer edges sit one margin in from the screen's.
    EXPECT_NEAR(ScreenOf({-0.5f, 0}).x, 0, 0.01f);
    // Nine cells and two margins make 10 units over 1080 pixels, so the right edge lies at 9 +
    // 0.5.
    EXPECT_NEAR(ScreenOf({9.5f, 0}).x, 1080, 0.01f);
}

/// A screen squatter than the camera allows for: the board keeps the height that it would have there.
class SquatScreenTest : public HostTest {
protected:
    // 1024 / 768 is about 1.33, below the camera's least aspect of 1.6, so the limit applies.
    SquatScreenTest() : HostTest(RegisterGameTypes, {.screenSize = {768, 1024}}) {}

    Vec2 ScreenOf(Vec2 world) const { return camera->WorldToScreenPosition(world); }

    // Members are initialised after the base class, so the game types are registered by the time
    // this is spawned.
    Ref<GameCamera> camera = Spawn("components: {Camera: {}, GameCamera: {margin: 0.5, minAspect: 1.6}}")
                                 ->GetComponent<GameCamera>();
};

TEST_F(SquatScreenTest, TheBoardIsNarrowerThanTheScreenAndStillAllOnIt) {
    camera->SetSize(10);
    // Half of 11 times 1.6 gives 8.8, so 17.6 units are visible from top to bottom. At the real
    // aspect that is 13.2 units across, wider than the board's 10, which is why space is left at
    // the sides.
    EXPECT_FLOAT_EQ(camera->camera().orthographicSize, 11 * 0.25f * 1.6f * 2);
    // A board of ten by nine, ring included.
    camera->SetPosition({5, 4.5f});
    const Vec2 lowerLeft = ScreenOf({0, 0});
    const Vec2 upperRight = ScreenOf({10, 9});
    EXPECT_GT(lowerLeft.x, 0);
    EXPECT_LT(upperRight.x, 768);
    EXPECT_GT(lowerLeft.y, 0);
    EXPECT_LT(upperRight.y, 1024);
}

/// The content check, which the packer runs on every level.
class LevelCheckTest : public BoardTest {
protected:
    void ExpectRejected(std::string_view yaml, std::string_view where, std::string_view why) {
        const std::string name = fmt::format("Levels/Bad{}", ++count_);
        content.Add(name, yaml);
        // The level is loaded inside the lambda, so an error on loading has to match in the same
        // way as one from the check.
        EXPECT_THAT([&] { LevelNamed(name).Check(); },
                    ThrowsMessage<ContentException>(
                        testing::AllOf(HasSubstr(fmt::format("{}.yaml:{}", name, where)), HasSubstr(why))))
            << yaml;
    }

    int count_ = 0;
};

// Four lines, with the id on the second. A line added here would shift every line number that the
// tests expect.
constexpr std::string_view Head =
    "is: LevelDescription\n"
    "id: 2001\n"
    "levelPrefabAssetReference: Board\n"
    "legend: Legend\n";
// Three different shapes, the least that the check accepts.
constexpr std::string_view ThreePieces =
    "pieces: [{pieceDescription: Pieces/Single}, {pieceDescription: Pieces/Domino}, "
    "{pieceDescription: Pieces/Bar, amount: 2}]\n";
constexpr std::string_view OneCrate = "targets: [{blockDescription: Blocks/Crate, amount: 1}]\n";

std::string LevelOf(std::string_view board, std::string_view rest, std::string_view pickups = "") {
    return fmt::format("{}board: |\n{}{}{}", Head, board, pickups, rest);
}

// The jelly lies on the same cell as the crate, which is allowed because the two are on different
// maps. The lower row leaves three free cells in a line for Bar.
TEST_F(LevelCheckTest, ASoundLevelPasses) {
    content.Add("Levels/Good",
                LevelOf("  #####\n  #.C.#\n  #...#\n  #####\n", fmt::format("{}{}", ThreePieces, OneCrate),
                        "pickups: |\n  .....\n  ..J..\n  .....\n  .....\n"));
    EXPECT_NO_THROW(LevelNamed("Levels/Good").Check());
}

TEST_F(LevelCheckTest, ALevelThatCouldNotStartOrBeWonIsRejectedAtItsLine) {
    const std::string rest = fmt::format("{}{}", ThreePieces, OneCrate);
    // The board's first row is on line 6.
    ExpectRejected(LevelOf("  #####\n  #.C.#\n  #...#\n  #####\n", ThreePieces), "2:", "needs a target");
    ExpectRejected(LevelOf("  #####\n  #.C..\n  #...#\n  #####\n", rest), "7:", "ring of walls is broken");
    // A crate in the ring breaks it just as an empty cell does.
    ExpectRejected(LevelOf("  #####\n  #.C.#\n  #...#\n  ##C##\n", rest), "9:", "ring of walls is broken");
    ExpectRejected(LevelOf("  #####\n  #.CJ#\n  #...#\n  #####\n", rest), "7:", "belongs on the pickups");
    ExpectRejected(LevelOf("  #####\n  #.C.#\n  #...#\n  #####\n", rest,
                           "pickups: |\n  .....\n  ...C.\n  .....\n  .....\n"),
                   "12:", "belongs on the board");
    // Five copies in all but only two shapes, so it is the shapes that are counted and not the
    // amounts.
    ExpectRejected(
        LevelOf(
            "  #####\n  #.C.#\n  #...#\n  #####\n",
            fmt::format("pieces: [{{pieceDescription: Pieces/Single}}, {{pieceDescription: Pieces/Domino, "
                        "amount: 4}}]\n{}",
                        OneCrate)),
        "10:", "at least 3 different pieces");
    // Three cells are free, but not in a row, so Single and Domino fit and Bar does not. The error
    // points at the line of the pieces, not of the board.
    ExpectRejected(LevelOf("  #####\n  #..C#\n  #o.o#\n  #####\n", rest),
                   "10:", "no room on the board for Bar");
}

// The packer reports the failed check in the messages that it returns, and does not throw as Check
// itself does.
TEST_F(LevelCheckTest, ThePackerTurnsABadLevelAwayWithItsFileAndLine) {
    Write({{"Levels/Unwinnable.yaml", LevelOf("  #####\n  #.C.#\n  #...#\n  #####\n", ThreePieces)}});
    EXPECT_THAT(Pack(packOptions),
                testing::Contains(HasSubstr("Levels/Unwinnable.yaml:2: a level needs a target")));
}

// No cell of this board is free. Bar fits only because glass may cover the three cells of jam in
// the upper row.
TEST_F(LevelCheckTest, APieceMayFindRoomOnTilesThatItCovers) {
    content.Add("Levels/Jam",
                LevelOf("  #####\n  #jjj#\n  #oCo#\n  #####\n", fmt::format("{}{}", ThreePieces, OneCrate)));
    EXPECT_NO_THROW(LevelNamed("Levels/Jam").Check());
}

} // namespace
