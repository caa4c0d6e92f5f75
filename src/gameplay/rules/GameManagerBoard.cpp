/*
 * Turns the level's tiles into blocks and keeps the board map and the pickup map.
 * MapTilesToDescriptions has to run first, as it fills the table from tile to block kind that
 * block creation relies on. CreateBlocks then fills both maps, and later changes replace single
 * blocks through CreateBlockAt or Vacate. A missing tile is looked up as the null tile, so an
 * empty cell gets a block of its own kind.
 */
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/objects/TilemapUtils.h"
#include "foundation/runtime/DebugUtils.h"
#include "gameplay/board/Level.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/rules/GameManager.h"

const BlockDescription* GameManager::GetBlockDescription(const Ref<Tile>& tile) const {
    // An empty reference is searched under the null tile's address, the key that
    // MapTilesToDescriptions uses for it too.
    const auto found = tileToBlockDescriptionMap_.find(tile ? tile.get() : NullTile::Value().get());
    return found == tileToBlockDescriptionMap_.end() ? nullptr : found->second.get();
}

const BlockDescription& GameManager::RequireBlockDescription(const Ref<Tile>& tile) const {
    if (const BlockDescription* const description = GetBlockDescription(tile)) return *description;
    throw InvalidOperationException("no block kind lists the tile " +
                                    (tile ? tile->name() : std::string("(none)")));
}

bool GameManager::IsEmptyPickupPosition(Cell cell) const {
    return pickupTilePositionToBlockMap_.At(cell).description().isEmpty;
}

bool GameManager::HasGhost(Cell cell) const {
    return currentPiece_ && currentPiece_->HasGhostAtLevelTile(cell);
}

Blocks GameManager::FindBlocks(const BlockMap::Predicate& predicate) const {
    return tilePositionToBlockMap_.FindAll(predicate);
}

Blocks GameManager::FindPickups(const BlockMap::Predicate& predicate) const {
    return pickupTilePositionToBlockMap_.FindAll(predicate);
}

BlockMap::Snapshot GameManager::GetPickupTilePositionToBlockMap() const {
    return pickupTilePositionToBlockMap_.ToSnapshot();
}

void GameManager::MapTilesToDescriptions() {
    tileToBlockDescriptionMap_.clear();
    for (const Ref<BlockDescription>& description :
         descriptionDatabase_->FindDescriptions<BlockDescription>()) {
        for (const Ref<Tile>& tile : description->tileTypes) {
            const Tile* const key = tile ? tile.get() : NullTile::Value().get();
            // An existing entry makes emplace report false, so a tile listed twice throws instead
            // of leaving the first kind in place unnoticed.
            if (!tileToBlockDescriptionMap_.emplace(key, description).second) {
                throw ArgumentException(
                    fmt::format("the tile {} belongs to both {} and {}", tile ? tile->name() : "(none)",
                                tileToBlockDescriptionMap_.at(key)->name(), description->name()));
            }
        }
    }
}

void GameManager::CreateBlocks() {
    Tilemap& board = *level_->tilemap;
    Tilemap& pickups = *level_->pickupTilemap;
    // Both maps take the board's bounds, so a cell that is valid in one is valid in the other.
    const CellBounds bounds = board.cellBounds();
    tilePositionToBlockMap_ = BlockMap(bounds);
    pickupTilePositionToBlockMap_ = BlockMap(bounds);
    for (const Cell cell : bounds) {
        CreateBlockAt(tilePositionToBlockMap_, board, cell);
        CreateBlockAt(pickupTilePositionToBlockMap_, pickups, cell);
    }
}

void GameManager::CreateBlockAt(BlockMap& map, Tilemap& tilemap, Cell cell) {
    const BlockDescription& description = RequireBlockDescription(TilemapUtils::GetTile(tilemap, cell));
    const bool isPickupMap = &map == &pickupTilePositionToBlockMap_;
    // Empty kinds are accepted on both layers. A rejected tile is logged and its entry stays as it
    // was, which is null while CreateBlocks runs.
    if (isPickupMap && !description.isPickup && !description.isEmpty) {
        DebugUtils::LogError("Load Level Error: a standard tile '" + description.name() +
                             "' was found on the pickup tilemap layer.");
        return;
    }
    if (!isPickupMap && description.isPickup) {
        DebugUtils::LogError("Load Level Error: a pickup tile '" + description.name() +
                             "' was found on the standard tilemap layer.");
        return;
    }
    map.Put(description.CreateBlock(*this, tilemap, cell));
}

void GameManager::ReportCleared(BlockMap& map, const Block& block) {
    // Raised before Vacate, so that handlers still find the cleared block in the map.
    if (const std::shared_ptr<Block> stored = map.Find(block.position())) BlockCleared.Raise(*stored);
    Vacate(map, block);
}

void GameManager::Vacate(BlockMap& map, const Block& block) {
    const BlockDescription& empty = RequireBlockDescription(NullTile::Value());
    // The empty block is built from the old one's tilemap and cell before Put replaces it;
    // afterwards the reference may be dead, if the map held the last pointer.
    map.Put(empty.CreateBlock(*this, block.tilemap(), block.position()));
}
