#pragma once

#include <string>

#include "app/analytics/PurchasesAnalyticsEventFactory.h"
#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/core/Math.h"
#include "host/scene/Component.h"

class AnalyticsSuite;
class Block;
class BlockBoosterItemDescription;
class BlockDescription;
class BoosterItemDescription;
class ContinueDescription;
class GameManager;
class GamePerformanceAnalytics;
class IAccountManager;
class ItemDescription;
class LevelController;
class LocalUser;
class Piece;

/// What the player did in the levels of one gameplay scene, counted for analytics. The counts and lists run
/// on from one level to the next while the scene lives; a new level resets only its start and its flags.
class GameplayData final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<GameplayData>&) {}

    // The block boosters and board boosters, by item id.
    static constexpr int BLAST_3_ID = 50101;
    static constexpr int BLAST_X_ID = 50102;
    static constexpr int NULL_BLAST_ID = 50103;
    static constexpr int BLAST_P_ID = 50104;
    static constexpr int BOMB_ID = 50001;
    static constexpr int ROCKET_H_ID = 50002;
    static constexpr int ROCKET_V_ID = 50003;

    struct Counters {
        int piecesPlaced = 0;
        int continueUsed = 0;
        int bomb_used = 0;
        int rocketH_used = 0;
        int rocketV_used = 0;
        int blast3_used = 0;
        int blastX_used = 0;
        int blastP_used = 0;
        int piecesFaded = 0;
        int hintAppeared = 0;
        int hintFollowed = 0;
        int linesCleared = 0;
        int blockersCleared = 0;
        int blocksCleared = 0;
    };

    /// Finds the scene's game manager, and starts listening.
    void AssignServices(IServiceLocator& serviceLocator) override;

    const Ref<GameManager>& gameManager() const { return gameManager_; }
    const Ref<LevelController>& levelController() const { return levelController_; }
    const Ref<IAccountManager>& accountManager() const { return accountManager_; }

    /// The user's id and a new GUID, made on first use and kept.
    const std::string& matchId() const;

    /// In seconds of real time since the app started.
    float matchInitialTime() const { return matchInitialTime_; }
    bool levelPassed() const { return levelPassed_; }
    bool quitByPlayer() const { return quitByPlayer_; }
    bool forcedQuit() const { return forcedQuit_; }
    const Counters& counters() const { return counters_; }
    const ProductCounts& productsSpentList() const { return productsSpentList_; }
    const ProductCounts& productsReceivedList() const { return productsReceivedList_; }

private:
    void OnDestroy() override;

    void Subscribe();
    void Unsubscribe();

    void OnLevelReady();
    void OnLevelQuit();
    void OnLevelComplete();
    void OnLevelFailed();
    void OnBlockCleared(const Block& block);
    void OnPiecePlaced(Piece& piece);
    void OnHintShown(Piece& piece, Cell cell);
    void OnPlaceabilityChanged(Piece& piece, bool canBePlaced);
    void OnLineCleared(int lines);
    void OnContinueStart(const ContinueDescription& continueDescription);
    void OnContinueComplete();
    void CountBoosterUse(const BoosterItemDescription& booster);
    void AddBoosterToSpent(const BoosterItemDescription& booster);
    void OnItemAdded(const ItemDescription& item, int count);
    void OnItemSubtracted(const ItemDescription& item, int count);
    void OnApplicationQuit();

    void SendLevelQuit();
    void SendMatchEnd();

    /// The block that the block booster of that id brings, or null.
    Ref<const BlockDescription> BlockOfBooster(int boosterId) const;

    Ref<GameManager> gameManager_;
    Ref<LevelController> levelController_;
    Ref<IAccountManager> accountManager_;
    Ref<AnalyticsSuite> analyticsSuite_;
    Ref<GamePerformanceAnalytics> gamePerformance_;
    Ref<LocalUser> user_;

    // What the three counted block boosters put on the board.
    Ref<const BlockDescription> blast3Block_;
    Ref<const BlockDescription> blastXBlock_;
    Ref<const BlockDescription> blastPBlock_;

    mutable std::string userId_;
    mutable std::string matchId_;
    float matchInitialTime_ = 0;
    bool levelPassed_ = false;
    bool quitByPlayer_ = false;
    bool forcedQuit_ = false;
    Counters counters_;
    Ref<Piece> lastHintPiece_;
    Cell lastHintPosition_{0, 0};
    ProductCounts productsSpentList_;
    ProductCounts productsReceivedList_;
};
