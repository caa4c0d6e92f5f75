#include "foundation/RegisterTypes.h"
#include "foundation/objects/TilemapUtils.h"
#include "support/HostTest.h"

namespace {

class TilemapUtilsTest : public HostTest {
protected:
    TilemapUtilsTest() : HostTest(RegisterFoundationTypes) {
        content.Add("Wall", "{is: Tile}");
        content.Add("Legend", "{is: TileLegend, tiles: {'#': Wall}}");
    }
};

// Three wide and two high, so that swapped axes show.
TEST_F(TilemapUtilsTest, AnEmptyCellGivesTheOneSharedEmptyTile) {
    const Ref<Tilemap> map =
        Spawn("components: {Tilemap: {legend: Legend, origin: [2, 5], rows: \"#..\\n..#\\n\"}}")
            ->GetComponent<Tilemap>();
    const Ref<Tile> wall = content.Load<Tile>("Wall");
    const Ref<Tile> empty = NullTile::Value();
    ASSERT_TRUE(empty);
    EXPECT_NE(empty, wall);

    struct Case {
        Cell cell;
        Ref<Tile> tile;
    };
    for (const Case& c : {Case{{2, 6}, wall}, Case{{4, 5}, wall}, Case{{2, 5}, empty}, Case{{4, 6}, empty},
                          Case{{3, 5}, empty}, Case{{-40, 90}, empty}}) {
        EXPECT_EQ(TilemapUtils::GetTile(*map, c.cell), c.tile) << c.cell.x << ", " << c.cell.y;
    }

    map->SetTile({2, 6}, {});
    EXPECT_EQ(TilemapUtils::GetTile(*map, {2, 6}), NullTile::Value());
}

} // namespace
