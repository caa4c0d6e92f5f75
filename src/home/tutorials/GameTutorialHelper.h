#pragma once

#include <functional>
#include <span>
#include <vector>

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "gameplay/pieces/PiecePool.h"
#include "host/core/Math.h"
#include "host/scene/Component.h"

class AddResourceItemValidationCommand;
class GameDisplay;
class GameManager;
class GameplaySceneController;
class IAccountManager;
class Piece;
class Tilemap;
class TutorialManager;
class View;
class ViewManager;

/// What tutorials do with a level: copies of chosen cells drawn above their dimmed screen, another pool of
/// pieces, the pieces on the palette, and cells by position. It also starts the level's tutorials: one as the
/// scene has started, and the one of `levelFailedTutorialId` when the level is lost. A player who leaves the
/// level in the middle of one leaves it undone: it starts again the next time that it can.
///
/// It sits beside the `GameManager` and the `GameDisplay`.
class GameTutorialHelper final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<GameTutorialHelper>& type);

    Ref<GameplaySceneController> sceneController;

    // Over the board, cell for cell.
    Ref<Tilemap> backgroundLayer;
    Ref<Tilemap> pickupLayer;
    Ref<Tilemap> blockLayer;

    /// 0 for none.
    int levelFailedTutorialId = 0;

    void AssignServices(IServiceLocator& serviceLocator) override;

    GameManager& gameManager() const { return *gameManager_; }

    /// Each cell as it is on the board now: its background, its pickup and its block.
    void HighlightTiles(std::span<const Cell> positions);
    void ClearHighlights();

    /// Deals from a new pool of the level's pieces. Cleared pieces first give back their boosters.
    void ChangePiecePool(PiecePoolType poolType, bool clearCurrentPieces);

    /// Gives back, with a save at once, each booster that rides on the piece.
    void RefundBoosters(const Piece& piece);

    Vec2 GetWorldTilePosition(Cell cell) const;

    /// The board cell under a point of the screen.
    Cell GetScreenTilePosition(Vec2 screenPoint) const;

    /// Null when spawn point `index` holds no piece, or there is no such point.
    Ref<Piece> GetPiece(int index) const;
    void ForAllPieces(const std::function<void(Piece&, int)>& action) const;

    /// Fires the armed booster at the pointer.
    void UseBooster();

    void Check() const override;

private:
    void OnCreate() override;

    void OnStartComplete();
    void OnLevelFailed();
    void OnViewShown(View& view);

    Ref<IServiceLocator> serviceLocator_;
    Ref<TutorialManager> tutorialManager_;
    Ref<IAccountManager> accountManager_;
    Ref<IDescriptionDatabase> descriptionDatabase_;
    Ref<AddResourceItemValidationCommand> addResourceItemCommand_;
    Ref<ViewManager> viewManager_;

    Ref<GameDisplay> gameDisplay_;
    Ref<GameManager> gameManager_;
};
