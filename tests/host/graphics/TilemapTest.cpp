/*
 * Checks tile maps written as rows of characters in YAML. The fixture registers two tiles, a
 * legend that gives each a character, and a board template; SpawnBoard adds the rows. Tests then
 * compare cells, bounds and drawn quads with what the rows or later writes should give.
 */
#include "GraphicsTest.h"
#include "host/graphics/tiles/Tilemap.h"

namespace {

class TilemapTest : public GraphicsTest {
protected:
    TilemapTest() {
        content.Add("Wall", "{is: Tile, sprite: Square}");
        content.Add("Crate", "{is: Tile, sprite: Square, color: '#FFFF00'}");
        content.Add("Legend", "{is: TileLegend, tiles: {'#': Wall, C: Crate}}");
        content.Add("Board", "components: {Tilemap: {legend: Legend}, TilemapRenderer: {}}");
        wall = content.Load<Tile>("Wall");
        crate = content.Load<Tile>("Crate");
    }

    /// The first row is on line 6.
    Ref<Tilemap> SpawnBoard(const std::vector<std::string>& rows) {
        std::string yaml = "template: Board\ncomponents:\n  Tilemap:\n    origin: [-1, 2]\n    rows: |\n";
        // Six spaces put the row inside the block under rows, which itself is indented by four.
        for (const std::string& row : rows) yaml += "      " + row + "\n";
        return Spawn(yaml)->GetComponent<Tilemap>();
    }

    Ref<Tile> wall, crate;
};

TEST_F(TilemapTest, RowsAreWrittenTopFirstAndDrawnInTheirCells) {
    const Ref<Tilemap> map = SpawnBoard({"#..", "..C"});
    // The origin is the lower left cell and the upper bound is exclusive. The top row of two is
    // therefore y = 3, and the last character of the lower row is cell 1, 2.
    EXPECT_EQ(map->cellBounds(), (CellBounds{{-1, 2}, {2, 4}}));
    EXPECT_EQ(map->GetTile({-1, 3}), wall);
    EXPECT_EQ(map->GetTile({1, 2}), crate);

    map->color = Color::FromRgb(0x00FFFF);
    const auto quads = NextFrame().quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(DrawList::BoundsOf(quads[1]), (Rect{{50, 80}, {60, 90}}));
    // The map's cyan multiplies the crate's yellow, and only green is in both.
    EXPECT_EQ(quads[1][0].color, Green);
}

TEST_F(TilemapTest, AMistakeInTheRowsNamesItsLine) {
    using testing::HasSubstr, testing::ThrowsMessage;
    EXPECT_THAT(
        [&] {
            SpawnBoard({"###", "##"});
        },
        ThrowsMessage<ContentException>(HasSubstr(":7: expected a row of 3 characters")));
    EXPECT_THAT(
        [&] {
            SpawnBoard({"#", "#", "x"});
        },
        ThrowsMessage<ContentException>(HasSubstr(":8: expected one of . # C, found \"x\"")));
}

TEST_F(TilemapTest, BoundsGrowWithWritesAndShrinkOnlyWhenCompressed) {
    const Ref<Tilemap> map = SpawnBoard({"C"});
    map->Fill({{1, -1}, {4, 1}}, wall);
    // Writing no tile far outside must not stretch the bounds.
    map->SetTile({9, 9}, {});
    EXPECT_EQ(map->GetTile({-1, 2}), crate);
    map->SetTile({-1, 2}, {});
    // Clearing the only cell at the upper left leaves the bounds as wide as before.
    EXPECT_EQ(map->cellBounds(), (CellBounds{{-1, -1}, {4, 3}}));

    map->CompressBounds();
    const CellBounds bounds = map->cellBounds();
    // Cells are visited row by row from the bottom, with x running fastest.
    EXPECT_EQ(std::vector<Cell>(bounds.begin(), bounds.end()),
              (std::vector<Cell>{{1, -1}, {2, -1}, {3, -1}, {1, 0}, {2, 0}, {3, 0}}));
    for (const Cell cell : bounds) EXPECT_EQ(map->GetTile(cell), wall);

    map->Clear();
    map->CompressBounds();
    EXPECT_EQ(map->cellBounds().size(), Vec2i(0, 0));
}

TEST_F(TilemapTest, ACloneHasTheTilesOfTheMomentAndItsOwnCells) {
    const Ref<Tilemap> map = SpawnBoard({"##"});
    // Written after the spawn, so a clone made from the YAML alone would lack it.
    map->SetTile({0, 2}, crate);
    const Ref<Tilemap> clone = map->object().Clone()->GetComponent<Tilemap>();
    map->Clear();
    EXPECT_EQ(clone->GetTile({-1, 2}), wall);
    EXPECT_EQ(clone->GetTile({0, 2}), crate);
}

TEST_F(TilemapTest, ACellsCornerAndCentreBothLeadBackToIt) {
    const Ref<Tilemap> map = SpawnBoard({"#"});
    // Cells round down, not towards zero, or -0.01 would land in cell 0.
    EXPECT_EQ(map->WorldToCell({-0.01f, 0.99f}), Cell(-1, 0));

    map->object().SetParent(
        Spawn("{position: [0.1, 0.7], scale: 0.3, components: {Grid: {cellSize: [2, 1]}}}"),
        Keep::LocalPlacement);
    // The centre of cell 1, 1 is 1.5 cells along each axis, so 3 by 1.5. Scaled by 0.3 and moved
    // by 0.1 and 0.7, that is 1 and 1.15.
    EXPECT_LT(glm::distance(map->CellCenterToWorld({1, 1}), Vec2(1, 1.15f)), 1e-5f);
    for (const Cell cell : CellBounds{{-9, -9}, {9, 9}}) {
        // A corner lies exactly on the border of its cell, where a rounding error from 0.3 or 0.1
        // could tip it into the neighbour.
        ASSERT_EQ(map->WorldToCell(map->CellToWorld(cell)), cell);
        ASSERT_EQ(map->WorldToCell(map->CellCenterToWorld(cell)), cell);
    }
}

} // namespace
