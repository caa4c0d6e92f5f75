/*
 * Starts the whole game, waits for its home screen, and then builds small puzzle levels in code
 * for the gameplay tests. StartLevel turns a board drawn as text into a level description,
 * assembles the scene objects around it and starts the level. After that a test can hand out
 * pieces, drop them and read the board back in the same characters. The helpers that touch the
 * board rely on StartLevel having run, since it sets the level and the game manager they use. The
 * descriptions are owned by the fixture, because the level refers to them by address.
 */
#include "gameplay/GameplayTest.h"

#include "app/Game.h"
#include "app/MainController.h"
#include "app/RegisterTypes.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "gameplay/blocks/BlockLegend.h"
#include "gameplay/board/GameCamera.h"
#include "gameplay/board/GameDisplay.h"
#include "gameplay/board/Level.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/effects/RewardletsManager.h"
#include "gameplay/hints/GameHints.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PieceDescription.h"
#include "gameplay/pieces/PiecePalette.h"
#include "host/assets/AssetLibrary.h"
#include "host/graphics/Camera.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "host/scene/World.h"
#include "playtest/Sight.h"

namespace {

constexpr const char* LegendName = "BalanceData/Blocks/Legend";
constexpr const char* LayoutName = "Prefabs/Board/Level";
constexpr const char* PieceTemplateName = "Prefabs/Pieces/Piece";

/// Pieces that fit nearly anywhere, so that a test's level does not end by itself.
const std::vector<std::string_view> SmallPieces = {"o", "oo", "o\no"};

// Not the ids of any shipped description.
constexpr int TestLevelId = 990001;
constexpr int FirstTestPieceId = 990100;

template <class T>
T& LoadAsset(const std::string& path) {
    // Blocks until the asset is loaded. A missing one throws with its path and the cause, so
    // callers can use the reference unchecked.
    const AssetHandle<T> load = AssetLibrary::Get().Load<T>(path);
    const Ref<T> asset = load.WaitForCompletion();
    if (!asset) throw ArgumentException("the game has no " + path + ": " + MessageOf(load.failure()));
    return *asset;
}

void Draw(std::string_view rows, const BlockLegend& legend, TileCells& cells) {
    std::vector<std::string_view> lines;
    // Blank lines are skipped, so a drawing may begin or end with a newline. For "o\no" the passes
    // start at 0 and 2, and the next start, 4, ends the loop; an empty drawing gives no rows.
    for (std::size_t start = 0; start <= rows.size();) {
        const std::size_t end = std::min(rows.find('\n', start), rows.size());
        if (end > start) lines.push_back(rows.substr(start, end - start));
        start = end + 1;
    }
    const int height = static_cast<int>(lines.size());
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < std::ssize(lines[row]); ++x) {
            const char character = lines[row][x];
            if (character == TileLegend::Empty) continue;
            const auto found = legend.tiles.find(std::string(1, character));
            if (found == legend.tiles.end())
                throw ArgumentException(fmt::format("the legend has no \"{}\"", character));
            // Text runs downward and y runs upward, so the top line gets the greatest y: in a
            // drawing of two lines the first has y 1 and the last y 0.
            const Cell cell{x, height - 1 - row};
            cells.Fill({cell, cell + 1}, found->second);
        }
    }
}

} // namespace

GameplayTest::GameplayTest() : HostTest(RegisterGameTypes) {
    StartGame();
    // The home screen: the player is loaded, and nothing of the start-up runs any more.
    for (int frame = 0; frame < 60 * 60 && !Sight::IsPresent("MainMenu"); ++frame) RunFrames();
    // ADD_FAILURE only records the failure, as googletest's fatal checks cannot be used in a
    // constructor.
    if (!Sight::IsPresent("MainMenu")) ADD_FAILURE() << "the game did not reach the home screen";
    RunFrames();
}

// Defined here, where the types of the level and piece descriptions are complete, as deleting them
// requires.
GameplayTest::~GameplayTest() = default;

void GameplayTest::TearDown() {
    // Before any part of the test is destroyed: a piece held at the end lets go as the host stops, and
    // whatever the test subscribed to that still runs. The level and its pieces, too, belong to the test.
    StopHost();
}

GameManager& GameplayTest::StartLevel(const Board& board) {
    BlockLegend& legend = LoadAsset<BlockLegend>(LegendName);
    level_ = std::make_unique<LevelDescription>();
    level_->SetId(TestLevelId);
    level_->legend = &legend;
    level_->levelPrefabAssetReference = AssetReference<Template>(LayoutName);
    Draw(board.board, legend, level_->board);
    Draw(board.pickups, legend, level_->pickups);
    // A board that names no pieces gets the small ones, each once.
    for (const std::string_view shape : board.pieces.empty() ? SmallPieces : board.pieces)
        level_->pieces.push_back({.pieceDescription = &PieceOf(shape), .amount = 1});
    for (const auto& [name, amount] : board.targets)
        level_->targets.push_back({.blockDescription = &Kind(name), .amount = amount});

    LoadScene("TestBoard", "objects: []");
    const Ref<SceneObject> root = SceneObject::Create("Puzzle");
    // Kept inactive while it is put together, so that no component starts before its fields and
    // services are set.
    root->SetActive(false);

    const Ref<SceneObject> cameraObject = SceneObject::Create("GameCamera", root);
    cameraObject->AddComponent<Camera>();
    const Ref<GameCamera> camera = cameraObject->AddComponent<GameCamera>();
    camera->margin = 0.5f;

    const Ref<SceneObject> paletteObject = SceneObject::Create("PiecePalette", root);
    const Ref<PiecePalette> palette = paletteObject->AddComponent<PiecePalette>();
    for (int index = 0; index < PiecePalette::Size; ++index) {
        const Ref<SceneObject> point = SceneObject::Create(fmt::format("SpawnPoint{}", index), paletteObject);
        // The points stand 3 apart below the board, at x 2.5, 5.5 and so on.
        point->transform().SetPosition({2.5f + 3 * index, -3});
        palette->spawnPoints.push_back(point->AddComponent<PieceSpawnPoint>());
    }

    const Ref<SceneObject> managerObject = SceneObject::Create("GameManager", root);
    managerObject->AddComponent<GameDisplay>();
    managerObject->AddComponent<GameHints>();
    game_ = managerObject->AddComponent<GameManager>();
    game_->gameCamera = camera;
    game_->piecePalette = palette;
    game_->lineDetectionRule = board.rule;
    game_->fireworkRewardletsManager =
        SceneObject::Create("FireworkRewardlets", root)->AddComponent<FireworkReactionRewardletsManager>();
    game_->blockRewardletsManager =
        SceneObject::Create("BlockRewardlets", root)->AddComponent<BlockClearRewardletsManager>();

    // Has to come after the last component is added, or that one would miss its services, and
    // before the root is activated, when the components start to use them.
    ServiceLocatorExtensions::ProvideServices(MainController::instance()->serviceLocator(), *root);
    root->SetActive(true);
    // One empty booster reference for each palette slot.
    game_->StartLevel(*level_, std::vector<Ref<BlockBoosterItemDescription>>(PiecePalette::Size));
    RunFrames();
    return *game_;
}

// Puts a new piece into the slot in place of what was there. Each call makes a description of its
// own, even for a shape used before.
Piece& GameplayTest::Give(int slot, std::string_view shape) {
    return *game_->piecePalette->ReplacePiece(PieceOf(shape), slot);
}

// Plays one turn as a player would. It returns false, with the piece back at its spawn point, if
// the piece does not fit, and also if the slot is empty or out of range or the game is not taking
// input.
bool GameplayTest::Drop(int slot, Cell cell) {
    Piece* const piece = PieceAt(slot);
    if (!piece || !game_->allowInteraction()) return false;
    piece->TakeFromSpawnPoint();
    if (!piece->CanBePlacedAt(cell)) {
        piece->ReturnToSpawnPoint();
        return false;
    }
    // The event carries the piece but no cell. The cell was passed to CanBePlacedAt, so that call
    // has to come first.
    piece->Placed.Raise(*piece);
    Settle();
    return true;
}

void GameplayTest::Settle() {
    // Looks before it runs a frame, so a game that is already waiting for input does not advance.
    // A level that has ended also counts as settled, since it may not allow input again.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        if (!game_->isRunning() || game_->allowInteraction()) return;
        RunFrames();
    }
    ADD_FAILURE() << "the turn did not end within 30 seconds";
}

std::string GameplayTest::Rows() const {
    return RowsOf(*game_->level()->tilemap);
}

std::string GameplayTest::PickupRows() const {
    return RowsOf(*game_->level()->pickupTilemap);
}

// The reverse of Draw: the row with the greatest y comes first, one character for each cell, with
// newlines between rows and none at the end.
std::string GameplayTest::RowsOf(const Tilemap& tilemap) const {
    const Level& board = *game_->level();
    const auto& legend = level_->legend->tiles;
    std::string rows;
    for (int y = board.maxPos().y; y >= board.minPos().y; --y) {
        for (int x = board.minPos().x; x <= board.maxPos().x; ++x) {
            const Ref<Tile> tile = tilemap.GetTile({x, y});
            // A tile that matches nothing in the legend stays a question mark, so it shows up in a
            // comparison and is not taken for an empty cell.
            char character = tile ? '?' : TileLegend::Empty;
            // A tile that the legend lacks, such as the ring's, reads as its kind's first.
            const BlockDescription* const kind = tile ? game_->GetBlockDescription(tile) : nullptr;
            const Tile* const shown =
                kind && !kind->tileTypes.empty() &&
                        std::ranges::none_of(legend,
                                             [&](const auto& entry) { return entry.second == tile.get(); })
                    ? kind->tileTypes.front().get()
                    : tile.get();
            // Runs through the whole legend, so if two characters share a tile, the later entry is
            // shown.
            for (const auto& [key, each] : legend) {
                if (shown && each == shown) character = key[0];
            }
            rows += character;
        }
        if (y > board.minPos().y) rows += '\n';
    }
    return rows;
}

// Gives null both for a slot outside the palette and for a spawn point that holds no piece.
Piece* GameplayTest::PieceAt(int slot) const {
    const auto& points = game_->piecePalette->spawnPoints;
    if (slot < 0 || slot >= std::ssize(points)) return nullptr;
    return points[slot]->piece().get();
}

BlockDescription& GameplayTest::Kind(std::string_view name) const {
    return LoadAsset<BlockDescription>("BalanceData/Blocks/" + std::string(name));
}

PieceDescription& GameplayTest::PieceOf(std::string_view shape) {
    auto piece = std::make_unique<PieceDescription>();
    // Taken before the piece is stored, so the first gets 990100, the second 990101, and no two in
    // a test share an id.
    piece->SetId(FirstTestPieceId + static_cast<int>(pieces_.size()));
    piece->piecePrefabAssetReference = AssetReference<Template>(PieceTemplateName);
    BlockLegend& legend = LoadAsset<BlockLegend>(LegendName);
    piece->legend = &legend;
    Draw(shape, legend, piece->shape);
    // The vector holds pointers, so a description keeps its address when later ones make the
    // vector grow. Levels and pieces refer to it by that address.
    pieces_.push_back(std::move(piece));
    return *pieces_.back();
}
