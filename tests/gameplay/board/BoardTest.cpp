/*
 * Builds a small set of tiles, blocks, templates and pieces as YAML text, packs it, and puts
 * levels and pieces made from it into the scene. The constructor has to hold the text in two
 * places, the packed assets and the inline content, because templates are loaded from the first
 * and descriptions by name from the second. After that a test starts a level and then deals
 * pieces, in that order, since a piece is handed the level and camera that the fixture holds at
 * that moment.
 */
#include "gameplay/board/BoardTest.h"

#include <fmt/format.h>

#include "app/RegisterTypes.h"
#include "gameplay/blocks/BlockDescription.h"
#include "host/scene/SceneObject.h"

namespace {

/// The rows of a block of text, each indented under its key.
std::string Indented(std::string_view rows) {
    // The indent puts the rows inside a YAML block under their key. "ab" and "cd" on two lines
    // come out as the same two lines with four spaces before each, whether or not the input ends
    // in a new line.
    std::string text;
    std::size_t start = 0;
    while (start < rows.size()) {
        const std::size_t end = rows.find('\n', start);
        // On a last row without a line break, end is npos and the length is still large enough to
        // take all that remains.
        text += "    " + std::string(rows.substr(start, end - start)) + "\n";
        if (end == rows.npos) break;
        start = end + 1;
    }
    return text;
}

} // namespace

BoardTest::BoardTest() : PackedContentTest(RegisterGameTypes) {
    SourceFiles files;
    // The packer wants file names, so the ending is added here. It is cut off again, five
    // characters, where the same text goes into the inline content.
    const auto add = [&](const std::string& path, std::string_view yaml) { files[path + ".yaml"] = yaml; };
    // Blocked and Cell belong to no block. Blocked marks the ghost's invalid cells, and Cell is
    // there for a test to use as a background.
    for (const char* tile : {"Wall", "Glass", "Crate", "Jam", "Jelly", "Blocked", "Cell"})
        add(fmt::format("Tiles/{}", tile), "{is: Tile}");
    // The tilde is YAML's null, so a cell without a tile reads as this block.
    add("Blocks/Empty", "{is: EmptyBlockDescription, id: 10, isEmpty: true, tileTypes: [~]}");
    add("Blocks/Wall", "{is: WallBlockDescription, id: 11, isBlocker: true, tileTypes: [Tiles/Wall]}");
    // The overwritable tile is what lets a glass piece land on jam. Crates are not listed, so they
    // stay in the way.
    add("Blocks/Glass",
        "{is: PieceBlockDescription, id: 12, isClearable: true, tileTypes: [Tiles/Glass], "
        "overwritableTiles: [Tiles/Jam]}");
    add("Blocks/Crate", "{is: CrateBlockDescription, id: 13, isClearable: true, tileTypes: [Tiles/Crate]}");
    add("Blocks/Jam", "{is: CrateBlockDescription, id: 14, isClearable: true, tileTypes: [Tiles/Jam]}");
    add("Blocks/Jelly", "{is: JellyBlockDescription, id: 15, isPickup: true, tileTypes: [Tiles/Jelly]}");
    // The wall sign needs its quotes, since an unquoted YAML value cannot begin with that
    // character.
    add("Legend",
        "{is: BlockLegend, tiles: {'#': Tiles/Wall, o: Tiles/Glass, C: Tiles/Crate, j: Tiles/Jam, "
        "J: Tiles/Jelly}, blocks: [Blocks/Empty, Blocks/Wall, Blocks/Glass, Blocks/Crate, Blocks/Jam, "
        "Blocks/Jelly]}");
    // Pickups have the lower sorting order, so blocks are drawn over them.
    add("Board", R"(
components:
  Grid: {}
  Level: {tilemap: Blocks, tilemapRenderer: Blocks, pickupTilemap: Pickups}
children:
  - name: Pickups
    components: {Tilemap: {}, TilemapRenderer: {sortingOrder: 1}}
  - name: Blocks
    components: {Tilemap: {}, TilemapRenderer: {sortingOrder: 2}}
)");
    add("Ghost",
        "components: {Tilemap: {}, TilemapRenderer: {}, Ghost: {tilemap: ., tilemapRenderer: ., "
        "invalidTileTemplate: Tiles/Blocked}}");
    add("Piece",
        "components: {Tilemap: {}, TilemapRenderer: {}, Piece: {tilemap: ., tilemapRenderer: ., "
        "ghostPrefab: {asset: Ghost}}}");
    // The id is raised before it is used, so the four pieces get 101 to 104.
    int id = 100;
    for (const auto& [name, rows] :
         {std::pair{"Single", "o"}, {"Domino", "oo"}, {"Bar", "ooo"}, {"Corner", "o.|oo"}}) {
        // Written in quotes, where \n is a new row.
        std::string shape;
        // The bar becomes a backslash and an n, two characters that YAML turns into a line break
        // inside double quotes. "o.|oo" thus ends up as two rows.
        for (const char c : std::string_view(rows))
            shape += c == '|' ? std::string("\\n") : std::string(1, c);
        add(fmt::format("Pieces/{}", name),
            fmt::format("{{is: PieceDescription, id: {}, piecePrefabAssetReference: Piece, legend: Legend, "
                        "shape: \"{}\"}}",
                        ++id, shape));
    }
    Ship(files);
    // The same again, for the tests' own levels to name.
    for (const auto& [file, yaml] : files) content.Add(file.substr(0, file.size() - 5), yaml);

    camera = Spawn("components: {Camera: {}, GameCamera: {margin: 0.5, inputOffsetScale: 0, minAspect: 1.6}}")
                 ->GetComponent<GameCamera>();
}

void BoardTest::AddLevel(const std::string& name, std::string_view boardRows, std::string_view more) {
    // The count is raised here, so the first level gets id 2001. The text in more goes in after
    // the targets at the top level, so it must be whole lines whose keys are not used above.
    content.Add(name,
                fmt::format("is: LevelDescription\nid: {}\nlevelPrefabAssetReference: Board\nlegend: Legend\n"
                            "board: |\n{}pieces:\n  - {{pieceDescription: Pieces/Single}}\n"
                            "  - {{pieceDescription: Pieces/Domino}}\n  - {{pieceDescription: Pieces/Bar}}\n"
                            "targets: [{{blockDescription: Blocks/Crate, amount: 1}}]\n{}",
                            2000 + ++levelCount_, Indented(boardRows), more));
}

Ref<Level> BoardTest::StartLevel(std::string_view boardRows) {
    // AddLevel has not raised the count yet, hence the 1 added here. The first level is Started1
    // and has id 2001.
    const std::string name = fmt::format("Levels/Started{}", levelCount_ + 1);
    AddLevel(name, boardRows);
    level = LevelNamed(name).CreateLevel();
    camera->SetSize(level->width());
    camera->SetPosition(level->offset());
    return level;
}

PieceDescription& BoardTest::PieceNamed(const std::string& name) {
    return *content.Load<PieceDescription>("Pieces/" + name);
}

// Needs a started level, because the piece takes the fixture's current level as it is.
Ref<Piece> BoardTest::Deal(const std::string& name, Vec2 spawnPoint) {
    const Ref<SceneObject> point = SceneObject::Create(fmt::format("SpawnPoint{}", ++pieceCount_));
    point->transform().SetPosition(spawnPoint);
    const Ref<PieceSpawnPoint> spawn = point->AddComponent<PieceSpawnPoint>();
    const Ref<Piece> piece = spawn->CreatePiece(PieceNamed(name));
    // There is no game manager to fill these in, so they are set by hand before the piece is sent
    // to its spawn point.
    piece->gameCamera = camera;
    piece->level = level;
    piece->blockDescription = content.Load<BlockDescription>("Blocks/Glass");
    piece->ReturnToSpawnPoint();
    return piece;
}
