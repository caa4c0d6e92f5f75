/*
 * Enters the gameplay classes into the type registry that the caller passes in. The classes are
 * given as template arguments in four calls, grouped by area: rules, board and pieces, boosters
 * and effects, then screens and flow. The four calls fill the same registry, so the grouping is
 * for the reader. The long list of includes serves these arguments: a class has to be declared
 * before it can be named in a call, so a new type needs both its header above and its entry below.
 */
#include "gameplay/RegisterTypes.h"

#include "gameplay/blocks/BlockLegend.h"
#include "gameplay/blocks/FireworkBlock.h"
#include "gameplay/blocks/PadlockBlock.h"
#include "gameplay/blocks/SimpleBlocks.h"
#include "gameplay/blocks/Spider.h"
#include "gameplay/blocks/TntBlock.h"
#include "gameplay/blocks/WebBlock.h"
#include "gameplay/board/GameCamera.h"
#include "gameplay/board/GameDisplay.h"
#include "gameplay/board/Level.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/board/TileHighlighter.h"
#include "gameplay/boosters/BlockBoosterItemDescription.h"
#include "gameplay/boosters/BlockContinueDescription.h"
#include "gameplay/boosters/BoosterBlockKinds.h"
#include "gameplay/boosters/BoosterItemDescription.h"
#include "gameplay/effects/MainMenuRewardletsManager.h"
#include "gameplay/effects/RewardletComponentDescription.h"
#include "gameplay/effects/RewardletTarget.h"
#include "gameplay/flow/GameplaySceneController.h"
#include "gameplay/hints/GameHints.h"
#include "gameplay/pieces/Ghost.h"
#include "gameplay/pieces/LevelPieceDefinition.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PieceDescription.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/rules/GameManager.h"
#include "gameplay/screens/BlockBoosterOverlay.h"
#include "gameplay/screens/BoosterInstructionOverlay.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/screens/GameplayBackground.h"
#include "gameplay/screens/GameplaySounds.h"
#include "gameplay/screens/LevelCompleteOverlay.h"
#include "gameplay/screens/LevelFailedOverlay.h"
#include "gameplay/screens/PurchaseOverlay.h"
#include "gameplay/screens/ResourceToggleButton.h"
#include "gameplay/targets/LevelTargetDisplay.h"
#include "host/core/TypeBuilder.h"

// Having a `Describe` does not put a class in the registry: `BlockDescription` and `Actor` each
// have one and are not listed. `BlockDescription` could not be created in any case, as its
// `CreateBlock` is pure virtual; the concrete kinds are listed instead. A block class made through
// `BlockDescriptionOf` needs no entry for that, because its description creates it directly with
// `std::make_shared`.
void RegisterGameplayTypes(TypeRegistry& types) {
    // The rules: the game manager, block kinds and targets
    types.Add<GameManager, BlockLegend, CrateBlockDescription, EmptyBlockDescription, FireBlockDescription,
              FireworkBlockDescription, JellyBlockDescription, PadlockBlockDescription, PieceBlockDescription,
              TntBlockDescription, ToasterBlockDescription, WallBlockDescription, WebBlockDescription, Spider,
              LevelTargetDisplay, LevelTargetDisplayPreview>();

    // The board and the pieces
    types.Add<GameCamera, GameDisplay, Ghost, Level, LevelDescription, LevelPieceDefinition, Piece,
              PieceDescription, PiecePalette, PieceSet, PieceSpawnPoint, TileHighlighter, TiledObject>();

    // Boosters, continues, hints and the reward effects
    types.Add<BlockBoosterItemDescription, PlusBoosterBlockDescription, CrossBoosterBlockDescription,
              CircleBoosterBlockDescription, NullBoosterBlockDescription, BombBoosterItemDescription,
              RocketBoosterItemDescription, BlockContinueDescription, GameHints, RewardletTarget,
              FireworkReactionRewardlet, BlockClearRewardlet, ItemRewardlet, RewardletComponentDescription,
              FireworkReactionRewardletsManager, BlockClearRewardletsManager, MainMenuRewardletsManager>();

    // Screens, overlays and the scene's flow
    types.Add<GameplaySceneController, GameScreen, ResourceToggleButton, BoosterButton, BlockBoosterButton,
              BoosterInstructionOverlay, GameplayBackground, BlockBoosterOverlay, LevelCompleteOverlay,
              LevelFailedOverlay, PurchaseOverlay, GameplaySounds>();
}
