#pragma once

#include <functional>
#include <optional>
#include <span>
#include <unordered_map>

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "gameplay/rules/BlockMap.h"
#include "gameplay/targets/LevelTargetsManager.h"
#include "host/core/Enum.h"
#include "host/scene/Component.h"

class Actor;
class AttemptLevelValidationCommand;
class BlockBoosterItemDescription;
class BlockClearRewardletsManager;
class BoosterItemDescription;
class ContinueDescription;
class FireworkReactionRewardletsManager;
class GameCamera;
class GameHints;
class IValidationService;
class Level;
class Piece;
class PiecePalette;

/// Whether a line counts over its whole length, or walls split it into stretches that count by themselves.
enum class LineDetectionRule { GoThroughWalls, StopAtWalls };
ENUM_NAMES(LineDetectionRule, GoThroughWalls, StopAtWalls)

/// Runs one level. A turn is a drop or a booster, the lines that it clears, the chain reaction that follows,
/// and then the blocks' own turn. The level is won when every target is complete, and lost when no piece
/// fits.
class GameManager final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<GameManager>& type);

    Event<> LevelReady;

    // Only while the level runs, and each stops it.
    Event<> LevelComplete;
    Event<> LevelFailed;
    Event<> LevelQuit;

    Event<const ContinueDescription&> ContinueStart;
    Event<> ContinueComplete;
    Event<const BoosterItemDescription&> BoosterUsed;

    /// A piece was dragged while that booster was armed.
    Event<const BoosterItemDescription&> BoosterCancelled;

    /// Before an empty block takes its cell.
    Event<const Block&> BlockCleared;

    /// Before anything else comes of the drop.
    Event<Piece&> PiecePlaced;

    /// After every drop, with its columns plus rows: also 0.
    Event<int> LineCleared;

    /// For each piece on the palette, as a turn ends and another follows.
    Event<Piece&, bool> PlaceabilityChanged;

    Ref<GameCamera> gameCamera;
    Ref<PiecePalette> piecePalette;
    LineDetectionRule lineDetectionRule = LineDetectionRule::GoThroughWalls;
    Ref<FireworkReactionRewardletsManager> fireworkRewardletsManager;
    Ref<BlockClearRewardletsManager> blockRewardletsManager;

    /// Empty until the level has started.
    const Ref<Level>& level() const { return level_; }
    const Ref<GameDisplay>& gameDisplay() const { return gameDisplay_; }
    const Ref<GameHints>& gameHints() const { return gameHints_; }
    LevelTargetsManager& targetsManager() { return targetsManager_; }
    const LevelTargetsManager& targetsManager() const { return targetsManager_; }
    const Ref<const BoosterItemDescription>& currentBooster() const { return currentBooster_; }
    const Ref<const ContinueDescription>& currentContinue() const { return currentContinue_; }
    bool isRunning() const { return isRunning_; }

    /// False while a turn resolves, and from a loss until the first turn of its continue has ended.
    bool allowInteraction() const { return allowInteraction_; }

    // The level and its turns: GameManager.cpp

    void AssignServices(IServiceLocator& serviceLocator) override;

    /// There is one booster for each spawn point.
    void StartLevel(const LevelDescription& levelDescription,
                    std::vector<Ref<BlockBoosterItemDescription>> blockBoosters);
    void CompleteLevel();
    void FailLevel();
    void QuitLevel();
    void TryStopGame(const Event<>& stopEvent);
    void UnloadLevel();
    void SetAllowInteraction(bool allow);

    void RegisterActor(Actor& actor);
    void UnRegisterActor(const Actor& actor);
    void ForEachActor(const std::function<void(Actor&)>& action) const;

    // Pieces: GameManagerPieces.cpp. Each search leaves the piece on its spawn point.

    void RemovePiece(Ref<Piece> piece);
    void RemoveAllPieces();
    bool CanBePlaced(Ref<Piece> piece) const { return GetPlaceablePosition(piece).has_value(); }
    bool CanAnyPieceBePlaced() const;
    std::optional<Cell> GetPlaceablePosition(Ref<Piece> piece) const;

    /// Column by column.
    std::vector<Cell> GetAllPlaceablePositions(Ref<Piece> piece) const;
    void HighlightPlaceablePieces();

    // The board: GameManagerBoard.cpp. The three lookups give null when they find nothing.

    const BlockDescription* GetBlockDescription(const Ref<Tile>& tile) const;
    std::shared_ptr<Block> GetBlock(Cell cell) const { return tilePositionToBlockMap_.Find(cell); }
    std::shared_ptr<Block> GetPickup(Cell cell) const { return pickupTilePositionToBlockMap_.Find(cell); }

    bool IsEmpty(Cell cell) const { return tilePositionToBlockMap_.At(cell).description().isEmpty; }
    bool IsClearable(Cell cell) const { return tilePositionToBlockMap_.At(cell).description().isClearable; }
    bool IsBlocker(Cell cell) const { return tilePositionToBlockMap_.At(cell).description().isBlocker; }
    bool IsEmptyBlockPosition(Cell cell) const { return IsEmpty(cell); }
    bool IsEmptyPickupPosition(Cell cell) const;
    bool HasGhost(Cell cell) const;

    Blocks FindBlocks(const BlockMap::Predicate& predicate) const;
    Blocks FindPickups(const BlockMap::Predicate& predicate) const;

    template <std::derived_from<Block> T>
    std::vector<std::shared_ptr<T>> FindBlocks() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& block : FindBlocks([](const Block& each) { return dynamic_cast<const T*>(&each); }))
            found.push_back(std::static_pointer_cast<T>(block));
        return found;
    }

    BlockMap::Snapshot GetTilePositionToBlockMap() const { return tilePositionToBlockMap_.ToSnapshot(); }
    BlockMap::Snapshot GetPickupTilePositionToBlockMap() const;

    // A block that has emptied its cell reports it with one of these three.
    void OnBlockCleared(const Block& block) { ReportCleared(tilePositionToBlockMap_, block); }
    void OnPickupCleared(const Block& block) { ReportCleared(pickupTilePositionToBlockMap_, block); }

    /// It went by itself, so nobody is told.
    void OnBlockExpired(const Block& block) { Vacate(tilePositionToBlockMap_, block); }

    // Boosters and continues: GameManagerBoosters.cpp

    /// Arms a booster for the next tap on the board; an empty one disarms.
    void SetBooster(Ref<const BoosterItemDescription> booster) { currentBooster_ = booster; }

    /// Fires the armed booster, if any, at the cell under the pointer.
    void UseBooster();
    bool CanUseBoosterAtPosition(Cell cell) const;

    /// Once the continue is paid for.
    void UseContinueAbility(const ContinueDescription& continueDescription);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void StartNextTurn();
    void CheckForGameOver();
    void DealIfPaletteIsEmpty();

    void SetUpPiece(Piece& piece);
    void OnPieceMoved(Piece& piece);
    void OnPiecePlaced(Piece& piece);
    void CopyToBoard(const Piece& piece);
    std::vector<Cell> FindPlaceablePositions(const Ref<Piece>& piece, std::size_t limit) const;

    void MapTilesToDescriptions();
    const BlockDescription& RequireBlockDescription(const Ref<Tile>& tile) const;
    void CreateBlocks();
    void CreateBlockAt(BlockMap& map, Tilemap& tilemap, Cell cell);
    void ReportCleared(BlockMap& map, const Block& block);
    void Vacate(BlockMap& map, const Block& block);

    // Lines and chain reactions: GameManagerLines.cpp
    int FindCompletedLines();
    int FindCompletedColumns();
    int FindCompletedRows();
    int ScanLine(Cell first, Cell step, int length);
    bool IsUnderGhost(Cell cell) const;
    void EvaluateStretch(int& completed);
    void HighlightCompleteLines();
    void ClearCompletedLines();
    void TryClearBlocks();
    void TryClearPickup(const Block& block);
    Routine PlayChainReaction(Blocks currentQueue);
    Blocks PlayWave(Blocks currentQueue);
    void ShowClearFX(std::span<const Cell> positions, Color color) const;
    void ClearRewardletQueues();
    void PlayRewardletQueues();

    void ForEachPositionInBoosterPattern(Cell cell, bool spawnFX,
                                         const std::function<void(Cell)>& action) const;
    void OnUseBoosterSuccess(Cell cell);
    Routine OnUseBoosterComplete(std::vector<Cell> cells, float delay);
    void TryCompleteContinueAbility();

    Ref<IServiceLocator> serviceLocator_;
    Ref<IDescriptionDatabase> descriptionDatabase_;
    Ref<IValidationService> validationService_;
    Ref<AttemptLevelValidationCommand> attemptLevelCommand_;

    Ref<Level> level_;
    Ref<GameDisplay> gameDisplay_;
    Ref<GameHints> gameHints_;
    LevelTargetsManager targetsManager_;
    std::vector<Ref<Actor>> actors_;

    std::unordered_map<const Tile*, Ref<BlockDescription>> tileToBlockDescriptionMap_;
    BlockMap tilePositionToBlockMap_;
    BlockMap pickupTilePositionToBlockMap_;

    /// Rebuilt by every preview, drop and booster.
    std::vector<Cell> positionsToClear_;

    // What a scan works with, kept so that a drag's preview allocates nothing.
    std::vector<Cell> ghostCells_;
    std::vector<Cell> stretch_;
    std::vector<char> isQueuedToClear_;
    bool stretchHasEmpty_ = false;

    Ref<const BoosterItemDescription> currentBooster_;
    Ref<const ContinueDescription> currentContinue_;

    /// The piece that was dragged last, until one is placed.
    Ref<Piece> currentPiece_;
    bool isRunning_ = false;
    bool allowInteraction_ = false;
};
