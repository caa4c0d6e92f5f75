/*
 * Checks the two kinds of piece pool on their own and then a palette of three spawn points that
 * deals from them. The pool tests call GetNext with a hand-made list of ids that plays the part of
 * the palette, so each rule can be tried without dealing onto real points. The palette tests
 * assign a pool first, then deal or swap, and compare what the events recorded with the ids that
 * the palette reports. Random pools are checked by content and fixed pools by exact order.
 */
#include <gmock/gmock.h>

#include "gameplay/board/BoardTest.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/pieces/PiecePool.h"
#include "host/scene/SceneObject.h"

namespace {

class PiecePoolTest : public BoardTest {
protected:
    std::vector<LevelPieceDefinition> Definitions(std::initializer_list<std::pair<const char*, int>> pieces) {
        std::vector<LevelPieceDefinition> definitions;
        // A definition holds a pointer to the piece, not its name. The tests below compare
        // pointers from GetNext with PieceNamed, so PieceNamed must give the same object for the
        // same name.
        for (const auto& [name, amount] : pieces) definitions.push_back({&PieceNamed(name), amount});
        return definitions;
    }
    int Id(const char* name) { return PieceNamed(name).Id(); }

    /// Draws `count` times, with the palette holding what was drawn since the last empty palette.
    std::vector<int> Deal(PiecePool& pool, int count) {
        std::vector<int> drawn, palette;
        for (int i = 0; i < count; ++i) {
            // A full palette is cleared before the next draw, so the pool is asked with at most
            // Size - 1 ids and has something to avoid on every draw but the first of a round.
            if (palette.size() == PiecePalette::Size) palette.clear();
            drawn.push_back(pool.GetNext(palette)->Id());
            palette.push_back(drawn.back());
        }
        return drawn;
    }
};

TEST_F(PiecePoolTest, ARandomPoolNeverRepeatsAPieceOnThePaletteAndRefillsWithAFreshBag) {
    // The order differs from run to run, so a single pass could miss a repeat by luck.
    for (int run = 0; run < 20; ++run) {
        RandomPiecePool pool(Definitions({{"Single", 2}, {"Domino", 1}, {"Bar", 1}}));
        const std::vector<int> first = Deal(pool, 3);
        // Two Singles, a Domino and a Bar are in the bag. Three draws without a repeat must give
        // each name once, in any order, and leave the second Single.
        EXPECT_THAT(first, testing::UnorderedElementsAre(Id("Single"), Id("Domino"), Id("Bar")));
        // One Single is left, and it is on the palette: the next draw must refill.
        EXPECT_EQ(pool.GetFilteredQueue(first).size(), 0u);
        // Single and Domino are barred and the bag holds just a Single, so Bar can come only from
        // the refill.
        const Ref<PieceDescription> fourth = pool.GetNext(std::vector{Id("Single"), Id("Domino")});
        EXPECT_EQ(fourth->Id(), Id("Bar"));
        // One Single left, plus four refilled, less the Bar just drawn: 1 + 4 - 1 = 4. A refill
        // that threw the leftover away would give 3.
        EXPECT_EQ(pool.GetFilteredQueue({}).size(), 4u);
    }
}

TEST_F(PiecePoolTest, AFixedPoolDealsInOrderAndKeepsWhatItPassesOver) {
    FixedPiecePool pool(Definitions({{"Single", 1}, {"Domino", 1}, {"Bar", 1}, {"Corner", 1}}));
    EXPECT_EQ(pool.GetNext({}), &PieceNamed("Single"));
    // Domino is next in line but on the palette, so the pool passes it over and gives Bar. The
    // following draw, with nothing barred, returns to Domino before it goes on to Corner.
    EXPECT_EQ(pool.GetNext(std::vector{Id("Domino")}), &PieceNamed("Bar"));
    EXPECT_EQ(pool.GetNext({}), &PieceNamed("Domino"));
    EXPECT_EQ(pool.GetNext({}), &PieceNamed("Corner"));
    // All four have been dealt, so the list starts again from its first piece.
    EXPECT_EQ(pool.GetNext({}), &PieceNamed("Single"));
}

TEST_F(PiecePoolTest, APoolWithNothingToGiveThrowsAndItsAlternativesKeepCopies) {
    const std::unique_ptr<PiecePool> pool =
        PiecePoolFactory::Create(PiecePoolType::Random, Definitions({{"Single", 2}, {"Domino", 1}}));
    // With both names barred even a refill offers nothing, and the pool must throw instead of
    // refilling for ever.
    EXPECT_THROW(pool->GetNext(std::vector{Id("Single"), Id("Domino")}), ArgumentOutOfRangeException);
    const PiecePool::Pieces alternatives = pool->GetAlternatives(std::vector{Id("Domino")});
    // Both copies of Single are listed, not one per name, and the failed draw before this adds no
    // further ones.
    EXPECT_EQ(alternatives, (PiecePool::Pieces{&PieceNamed("Single"), &PieceNamed("Single")}));
    // Without definitions there is nothing to refill from, so even a draw that bars no piece
    // throws.
    EXPECT_THROW(FixedPiecePool(std::vector<LevelPieceDefinition>()).GetNext({}),
                 ArgumentOutOfRangeException);
}

/// Three spawn points side by side below the board.
class PiecePaletteTest : public BoardTest {
protected:
    // The template's spawnPoints entries match the names of the children, in order from left to
    // right; the tests index spawnPoints in that order.
    PiecePaletteTest() {
        StartLevel("#####\n#...#\n#...#\n#####");
        palette = Spawn(R"(
components:
  PiecePalette: {spawnPoints: [Left, Middle, Right]}
children:
  - {name: Left, position: [0, -2], components: {PieceSpawnPoint: {}}}
  - {name: Middle, position: [2, -2], components: {PieceSpawnPoint: {}}}
  - {name: Right, position: [4, -2], components: {PieceSpawnPoint: {}}}
)")
                      ->GetComponent<PiecePalette>();
        palette->PieceCreated.Subscribe(Owner(palette), [this](Piece& piece) { created.push_back(&piece); });
        // The handler itself empties the old piece's point and destroys the piece. The point is
        // read before Destroy, while the piece can still be asked for it.
        palette->PieceReplaced.Subscribe(Owner(palette), [this](Ref<Piece> piece) {
            replaced.push_back(piece);
            piece->spawnPoint()->Clear();
            piece->object().Destroy();
        });
    }

    Ref<PiecePalette> palette;
    std::vector<Ref<Piece>> created, replaced;
};

TEST_F(PiecePaletteTest, ADealFillsEveryEmptyPointAndOnlyAnEmptyPaletteWhenAskedTo) {
    palette->AssignPool(
        std::make_unique<FixedPiecePool>(std::vector<LevelPieceDefinition>{{&PieceNamed("Single"), 1},
                                                                           {&PieceNamed("Domino"), 1},
                                                                           {&PieceNamed("Bar"), 1},
                                                                           {&PieceNamed("Corner"), 1}}));
    palette->SpawnPieces(true);
    ASSERT_EQ(created.size(), 3u);
    // The fixed pool deals in its listed order and the points fill from first to last, so 101, 102
    // and 103 are Single, Domino and Bar.
    EXPECT_EQ(palette->GetCurrentPieceIds(), (std::vector{101, 102, 103}));
    EXPECT_EQ(created[1]->spawnPoint(), palette->spawnPoints[1]);
    EXPECT_EQ(created[1]->object().parent(), &palette->spawnPoints[1]->object());
    EXPECT_TRUE(created[1]->isInitialised());

    palette->spawnPoints[1]->Clear();
    created[1]->object().Destroy();
    EXPECT_TRUE(palette->AreAnyPointsEmpty());
    // With true a deal happens only when the whole palette is empty. Two points are still taken
    // here, so nothing is created; the call with false then fills the one gap.
    palette->SpawnPieces(true);
    EXPECT_EQ(created.size(), 3u);
    palette->SpawnPieces(false);
    ASSERT_EQ(created.size(), 4u);
    // Corner, the fourth in the pool, has id 104 and lands on the emptied middle point. Its
    // neighbours keep their pieces.
    EXPECT_EQ(palette->GetCurrentPieceIds(), (std::vector{101, 104, 103}));
    EXPECT_FALSE(palette->AreAnyPointsEmpty());
}

TEST_F(PiecePaletteTest, ASwapTriesTheOtherPiecesOnOnePointUntilOneFits) {
    palette->AssignPool(
        std::make_unique<RandomPiecePool>(std::vector<LevelPieceDefinition>{{&PieceNamed("Single"), 1},
                                                                            {&PieceNamed("Domino"), 1},
                                                                            {&PieceNamed("Bar"), 1},
                                                                            {&PieceNamed("Corner"), 1}}));
    palette->SpawnPieces(true);
    const std::vector<int> before = palette->GetCurrentPieceIds();
    std::vector<int> tried;
    // The callback refuses every piece, which forces the search to run through all the candidates.
    palette->TryFindPlaceablePiece([&](Piece& piece) {
        tried.push_back(piece.description->Id());
        return false;
    });
    // Only the one piece that was not on the palette is tried, and it stays when nothing fits.
    ASSERT_EQ(tried.size(), 1u);
    // The pool has four different pieces and the palette shows three. Which one is missing is
    // random, so the test compares with the ids noted before the swap and not with a fixed id.
    EXPECT_EQ(std::ranges::count(before, tried[0]), 0);
    EXPECT_EQ(replaced.size(), 1u);
    EXPECT_EQ(std::ranges::count(palette->GetCurrentPieceIds(), tried[0]), 1);
}

} // namespace
