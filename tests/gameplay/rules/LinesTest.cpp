/*
 * Checks what a drop does to the lines it completes: how many count, which cells are hit and what
 * happens to the pickups below. Boards are drawn with the highest row first while cells count from
 * the lowest, so the row above the bottom wall is y 1. Give and Drop play a piece, and Rows or
 * PickupRows show the result. DropOne also returns the number that LineCleared reports.
 */
#include "gameplay/GameplayTest.h"
#include "gameplay/board/GameDisplay.h"
#include "gameplay/pieces/Piece.h"

namespace {

class Lines : public GameplayTest {
protected:
    /// Drops a single cell of glass, and gives the lines that the drop completed.
    int DropOne(Cell cell) {
        // Being optional, it tells an event that never came from one that reported 0 lines.
        std::optional<int> count;
        const Subscription counting =
            game().LineCleared.Subscribe(&game(), [&count](int completed) { count = completed; });
        Give(0, "o");
        EXPECT_TRUE(Drop(0, cell));
        // The handler writes to a local variable, so it must be gone before this method returns.
        game().LineCleared.Unsubscribe(counting);
        EXPECT_TRUE(count.has_value()) << "LineCleared was not raised";
        // No drop completes -1 lines, so the caller's comparison fails as well when the event was
        // missing.
        return count.value_or(-1);
    }
};

} // namespace

TEST_F(Lines, WallsSplitALineOnlyWhenTheSceneSaysSo) {
    using enum LineDetectionRule;
    // The drop at (5, 1) fills the last gap right of the inner wall. For "#oo#o.#" the whole row
    // is then full: one line when walls are passed through, two when each side counts alone. For
    // "#o.#o.#" the gap on the left spoils the single long line, giving 0, while the right side
    // alone still gives 1.
    struct Case {
        LineDetectionRule rule;
        std::string_view before, after;
        int count;
    };
    // The row above is empty, so no column completes.
    for (const Case& c :
         {Case{GoThroughWalls, "#oo#o.#", "#..#..#", 1}, Case{StopAtWalls, "#oo#o.#", "#..#..#", 2},
          Case{GoThroughWalls, "#o.#o.#", "#o.#oo#", 0}, Case{StopAtWalls, "#o.#o.#", "#o.#..#", 1},
          Case{StopAtWalls, "#.##o.#", "#.##..#", 1}}) {
        SCOPED_TRACE(c.before);
        const std::string board = fmt::format("#######\n#.....#\n{}\n#######", c.before);
        StartLevel({.board = board, .rule = c.rule});
        EXPECT_EQ(DropOne({5, 1}), c.count);
        EXPECT_EQ(Rows(), fmt::format("#######\n#.....#\n{}\n#######", c.after));
    }
}

TEST_F(Lines, ALineOfBlockersAloneStaysAndOneGlassAmongThemHitsEach) {
    StartLevel({.board = "######\n"
                         "#....#\n"
                         "#CCX.#\n"
                         "#cCC.#\n"
                         "######"});
    // This piece is a blocker too, so row 1 becomes full without any glass and must stay as it is.
    Give(0, "c");
    ASSERT_TRUE(Drop(0, {4, 1}));
    EXPECT_EQ(Rows(),
              "######\n"
              "#....#\n"
              "#CCX.#\n"
              "#cCCc#\n"
              "######");

    // The glass completes row 2. Each blocker there takes one hit, C to c and X to C, and the
    // glass goes. Row 1, still full, is not touched.
    EXPECT_EQ(DropOne({4, 2}), 1);
    EXPECT_EQ(Rows(),
              "######\n"
              "#....#\n"
              "#ccC.#\n"
              "#cCCc#\n"
              "######");
}

TEST_F(Lines, ACellInAColumnAndARowIsHitOnce) {
    StartLevel({.board = "#####\n"
                         "#.X.#\n"
                         "#.X.#\n"
                         "#o.o#\n"
                         "#####",
                .pieces = {"o", "oo", "o\no"}});
    // Cell (2, 1) ends both row 1 and column 2, so two lines count. Each X in the column drops by
    // one step to C.
    EXPECT_EQ(DropOne({2, 1}), 2);
    EXPECT_EQ(Rows(),
              "#####\n"
              "#.C.#\n"
              "#.C.#\n"
              "#...#\n"
              "#####");
}

TEST_F(Lines, ADropThatCompletesNothingStillSaysSo) {
    StartLevel({.board = "#####\n"
                         "#...#\n"
                         "#...#\n"
                         "#####"});
    // The 0 must come from the event itself, since DropOne would give -1 had it not been raised.
    EXPECT_EQ(DropOne({1, 1}), 0);
    EXPECT_EQ(Rows(),
              "#####\n"
              "#...#\n"
              "#o..#\n"
              "#####");
}

TEST_F(Lines, TheGhostShowsWhatWouldClearAndNothingOnceItCannotLand) {
    StartLevel({.board = "######\n"
                         "#....#\n"
                         "#oo..#\n"
                         "######"});
    Piece& piece = Give(0, "oo");
    piece.TakeFromSpawnPoint();
    ASSERT_TRUE(piece.CanBePlacedAt({3, 1}));
    // The event is raised by hand in place of a drag, after CanBePlacedAt has set the cell that
    // the highlight works from.
    piece.Moved.Raise(piece);
    EXPECT_THAT(game().gameDisplay()->highlightedPositions(), testing::ElementsAre(Cell{1, 1}, Cell{2, 1}));

    // The answer is not needed, but the call is: it moves the tested cell to (1, 1), where glass
    // is in the way, and the next Moved must then clear the highlight.
    piece.CanBePlacedAt({1, 1});
    piece.Moved.Raise(piece);
    EXPECT_THAT(game().gameDisplay()->highlightedPositions(), testing::IsEmpty());
}

TEST_F(Lines, OnlyAClearedCellThatIsNoBlockerTakesTheJellyUnderIt) {
    StartLevel({.board = "######\n"
                         "#....#\n"
                         "#Co..#\n"
                         "######",
                .pickups = "......\n"
                           "......\n"
                           ".jjj..\n"
                           "......"});
    Give(0, "oo");
    // The domino completes row 1. The C at (1, 1) is worn down to c and keeps its jelly, while the
    // glass at (2, 1) and the dropped glass at (3, 1) clear and take theirs.
    ASSERT_TRUE(Drop(0, {3, 1}));
    EXPECT_EQ(Rows(),
              "######\n"
              "#....#\n"
              "#c...#\n"
              "######");
    EXPECT_EQ(PickupRows(),
              "......\n"
              "......\n"
              ".j....\n"
              "......");
}
