/*
 * Turns what happens in the running level into counters, product lists and flags, and reports it
 * as analytics events at the level's start, quit and end and when a continue starts. Handlers
 * subscribed to the game manager, the hints, the user and the application change the shared state.
 * The sending steps then hand this object to the event factory, so a handler must set its flag or
 * list entry before it sends. `AssignServices` has to run first, because it finds the sources that
 * `Subscribe` listens to. `Unsubscribe` works on those same stored references, so they may change
 * only after it has run.
 */
#include "app/analytics/GameplayData.h"

#include <algorithm>
#include <cmath>

#include "app/analytics/AnalyticsDataUtils.h"
#include "app/analytics/GameplayAnalyticsEventFactory.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "gameplay/blocks/Block.h"
#include "gameplay/blocks/BlockDescription.h"
#include "gameplay/board/Level.h"
#include "gameplay/boosters/BlockBoosterItemDescription.h"
#include "gameplay/boosters/BoosterItemDescription.h"
#include "gameplay/boosters/ContinueDescription.h"
#include "gameplay/flow/LevelController.h"
#include "gameplay/hints/GameHints.h"
#include "gameplay/pieces/Ghost.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PieceDescription.h"
#include "gameplay/rules/GameManager.h"
#include "host/Application.h"
#include "host/core/FrameTime.h"
#include "host/core/Guid.h"
#include "host/graphics/tiles/Tilemap.h"
#include "host/scene/World.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "services/analytics/AnalyticsSuite.h"
#include "services/analytics/performance/GamePerformanceAnalytics.h"

namespace {

constexpr std::string_view Collector = "GameplayData";

// Unscaled time keeps running at its own pace when the game's time scale is slowed or set to zero.
float SecondsSinceStart() {
    return static_cast<float>(FrameTime::Get().unscaledTime());
}

/// Halves go to the even number.
Cell RoundToCell(Vec2 position) {
    // The rounding matters for positions that are slightly off: a bare cast would cut 2.9999 down
    // to 2, while this gives 3. A half such as 2.5 gives 2, and 3.5 gives 4.
    return {static_cast<int>(std::nearbyint(position.x)), static_cast<int>(std::nearbyint(position.y))};
}

} // namespace

const std::string& GameplayData::matchId() const {
    // Built lazily, which is why a const method writes mutable members. The user's id is read at
    // the first call: a user who signs in later does not change the id, and with no user it is
    // just "-" and the GUID.
    if (matchId_.empty()) {
        if (userId_.empty() && accountManager_ && accountManager_->localUser())
            userId_ = accountManager_->localUser()->userId.value_or("");
        matchId_ = fmt::format("{}-{}", userId_, Guid::New());
    }
    return matchId_;
}

void GameplayData::AssignServices(IServiceLocator& serviceLocator) {
    // Must come before the members are replaced. Afterwards the old manager and user could no
    // longer be reached to unsubscribe from, and a second call on the same ones would count
    // everything twice.
    Unsubscribe();
    levelController_ = serviceLocator.GetService<LevelController>();
    analyticsSuite_ = serviceLocator.GetService<AnalyticsSuite>();
    accountManager_ = serviceLocator.GetService<IAccountManager>();
    gamePerformance_ = serviceLocator.GetService<GamePerformanceAnalytics>();
    gameManager_ = object().GetComponent<GameManager>();
    // A manager on this object wins; otherwise the scene is searched, inactive objects included.
    // If none is found, `Subscribe` skips the game events.
    if (!gameManager_) gameManager_ = World::Get().Find<GameManager>(Inactive::Include);

    const Ref<IDescriptionDatabase> descriptions = serviceLocator.GetService<IDescriptionDatabase>();
    // Gives null for an id without a booster. The comparison in `OnBlockCleared` then never
    // matches, so that booster's counter stays at 0.
    const auto blockOf = [&](int boosterId) -> Ref<const BlockDescription> {
        const auto booster = descriptions->FindDescription<BlockBoosterItemDescription>(boosterId);
        return booster ? Ref<const BlockDescription>(booster->blockDescription.get()) : nullptr;
    };
    blast3Block_ = blockOf(BLAST_3_ID);
    blastXBlock_ = blockOf(BLAST_X_ID);
    blastPBlock_ = blockOf(BLAST_P_ID);
    // Comes last because it reads the game manager and the account manager set above.
    Subscribe();
}

void GameplayData::OnDestroy() {
    // The application's quitting event outlives the scene, so it must not keep this component as a
    // subscriber.
    Unsubscribe();
}

// Each event added here needs its counterpart in `Unsubscribe`.
void GameplayData::Subscribe() {
    if (gameManager_) {
        GameManager& game = *gameManager_;
        game.LevelReady.Subscribe(this, &GameplayData::OnLevelReady);
        game.LevelQuit.Subscribe(this, &GameplayData::OnLevelQuit);
        game.LevelComplete.Subscribe(this, &GameplayData::OnLevelComplete);
        game.LevelFailed.Subscribe(this, &GameplayData::OnLevelFailed);
        game.BlockCleared.Subscribe(this, &GameplayData::OnBlockCleared);
        game.PiecePlaced.Subscribe(this, &GameplayData::OnPiecePlaced);
        game.PlaceabilityChanged.Subscribe(this, &GameplayData::OnPlaceabilityChanged);
        game.LineCleared.Subscribe(this, &GameplayData::OnLineCleared);
        game.ContinueStart.Subscribe(this, &GameplayData::OnContinueStart);
        game.ContinueComplete.Subscribe(this, &GameplayData::OnContinueComplete);
        // Two handlers on one event: the first counts by kind of booster, the second keeps the
        // products list. `Unsubscribe` names the event once, since it goes by subscriber and not
        // by handler.
        game.BoosterUsed.Subscribe(this, &GameplayData::CountBoosterUse);
        game.BoosterUsed.Subscribe(this, &GameplayData::AddBoosterToSpent);
        if (const Ref<GameHints> hints = game.gameHints())
            hints->HintShown.Subscribe(this, &GameplayData::OnHintShown);
    }
    // Kept as a member so that `Unsubscribe` reaches this same user even when the account manager
    // has another one by then.
    user_ = accountManager_ ? accountManager_->localUser() : nullptr;
    if (user_) {
        user_->AddItemEvent.Subscribe(this, &GameplayData::OnItemAdded);
        user_->SubtractItemEvent.Subscribe(this, &GameplayData::OnItemSubtracted);
    }
    Application::Get().Quitting.Subscribe(this, &GameplayData::OnApplicationQuit);
}

void GameplayData::Unsubscribe() {
    if (gameManager_) {
        GameManager& game = *gameManager_;
        // Pointers to the common base let events with different arguments share one loop.
        for (EventBase* const event : std::initializer_list<EventBase*>{
                 &game.LevelReady, &game.LevelQuit, &game.LevelComplete, &game.LevelFailed,
                 &game.BlockCleared, &game.PiecePlaced, &game.PlaceabilityChanged, &game.LineCleared,
                 &game.ContinueStart, &game.ContinueComplete, &game.BoosterUsed})
            event->Unsubscribe(this);
        if (const Ref<GameHints> hints = game.gameHints()) hints->HintShown.Unsubscribe(this);
    }
    if (user_) {
        user_->AddItemEvent.Unsubscribe(this);
        user_->SubtractItemEvent.Unsubscribe(this);
    }
    Application::Get().Quitting.Unsubscribe(this);
}

// The start time, the flags and the chosen boosters are all set before the event is built from
// them.
void GameplayData::OnLevelReady() {
    matchInitialTime_ = SecondsSinceStart();
    levelPassed_ = quitByPlayer_ = forcedQuit_ = false;
    for (const Ref<BlockBoosterItemDescription>& booster : levelController_->GetBlockBoosters()) {
        // An empty slot or the `NULL_BLAST_ID` entry is no product. Each booster gets its own line
        // with a count of 1.
        if (booster && booster->Id() != NULL_BLAST_ID) productsSpentList_.push_back({booster, 1});
    }
    // The event is built in the lambda, inside `TrySend`, so an `ArgumentException` over a product
    // arises there and not in the handler's own body.
    AnalyticsDataUtils::TrySend(analyticsSuite_, Collector,
                                [this] { return GameplayAnalyticsEventFactory::CreateLevelStart(*this); });
}

void GameplayData::OnLevelQuit() {
    // Set before sending, so that the event can tell the player's own quit from a closing app,
    // which sets `forcedQuit_` instead.
    quitByPlayer_ = true;
    SendLevelQuit();
}

void GameplayData::OnLevelComplete() {
    // Must precede the send. `OnLevelFailed` sends the same event with the flag still false from
    // `OnLevelReady`.
    levelPassed_ = true;
    SendMatchEnd();
}

void GameplayData::OnLevelFailed() {
    SendMatchEnd();
}

void GameplayData::OnBlockCleared(const Block& block) {
    const BlockDescription& kind = block.description();
    // A blocker counts only as a blocker and never reaches the block counters below.
    if (kind.isBlocker) {
        ++counters_.blockersCleared;
        return;
    }
    ++counters_.blocksCleared;
    // Compared by address, so the block must carry the very description object that
    // `AssignServices` looked up. A booster's block counts twice over: clearing one blast 3 block
    // adds 1 to `blocksCleared` and 1 to `blast3_used`. The use is thus counted when the block is
    // cleared, not when the booster is chosen.
    if (&kind == blast3Block_.get()) ++counters_.blast3_used;
    if (&kind == blastXBlock_.get()) ++counters_.blastX_used;
    if (&kind == blastPBlock_.get()) ++counters_.blastP_used;
}

void GameplayData::OnPiecePlaced(Piece& piece) {
    ++counters_.piecesPlaced;
    // The pieces are matched by description id, so another piece of the same kind dropped on the
    // hinted cell also counts as following the hint.
    if (lastHintPiece_ && piece.description && lastHintPiece_->description &&
        piece.description->Id() == lastHintPiece_->description->Id() && piece.ghost() && piece.level) {
        // Where the drop lands: the ghost's place on the board, as the hint's cell is.
        const Vec2 position =
            piece.ghost()->transform().position() - piece.level->tilemap->CellToWorld({0, 0});
        // The offset from cell (0, 0) is rounded straight to a cell, which takes one world unit as
        // one cell. With the origin at (-4, -4) and the ghost at (-1.02, 1), the offset (2.98, 5)
        // gives cell (3, 5).
        if (RoundToCell(position) == lastHintPosition_) ++counters_.hintFollowed;
    }
    // A hint holds for one placement, followed or not, so `hintFollowed` cannot exceed
    // `hintAppeared`.
    lastHintPiece_ = nullptr;
    lastHintPosition_ = {0, 0};
}

void GameplayData::OnHintShown(Piece& piece, Cell cell) {
    // A newer hint replaces one that is still waiting for a placement.
    lastHintPiece_ = &piece;
    lastHintPosition_ = cell;
    ++counters_.hintAppeared;
}

void GameplayData::OnPlaceabilityChanged(Piece&, bool canBePlaced) {
    // Counts changes, not pieces: one that fades, recovers and fades again adds 2.
    if (!canBePlaced) ++counters_.piecesFaded;
}

void GameplayData::OnLineCleared(int lines) {
    // Lines cleared together arrive as one event, so a triple adds 3.
    counters_.linesCleared += lines;
}

// Sent when the continue starts, while `continueUsed` rises only on completion, so this event is
// built before its own continue is counted.
void GameplayData::OnContinueStart(const ContinueDescription& continueDescription) {
    AnalyticsDataUtils::TrySend(analyticsSuite_, Collector, [&] {
        return GameplayAnalyticsEventFactory::CreateContinuePurchased(continueDescription, *this);
    });
}

void GameplayData::OnContinueComplete() {
    ++counters_.continueUsed;
}

void GameplayData::CountBoosterUse(const BoosterItemDescription& booster) {
    if (dynamic_cast<const BombBoosterItemDescription*>(&booster)) {
        ++counters_.bomb_used;
    } else if (const auto* const rocket = dynamic_cast<const RocketBoosterItemDescription*>(&booster)) {
        // The x part is tested first: (1, 0) and (-1, 0) count as horizontal, (0, 1) as vertical,
        // and (0, 0) as neither.
        if (rocket->direction.x != 0) {
            ++counters_.rocketH_used;
        } else if (rocket->direction.y != 0) {
            ++counters_.rocketV_used;
        }
    }
}

void GameplayData::AddBoosterToSpent(const BoosterItemDescription& booster) {
    // Looks for a line with the same id, so a booster not listed before and used twice ends as one
    // line with a count of 2.
    const auto entry = std::ranges::find_if(productsSpentList_, [&](const ProductCount& each) {
        return each.description && each.description->Id() == booster.Id();
    });
    if (entry != productsSpentList_.end()) {
        ++entry->count;
    } else {
        productsSpentList_.push_back({&booster, 1});
    }
}

void GameplayData::OnItemAdded(const ItemDescription& item, int count) {
    // Lines are not merged: gaining 5 and then 3 of an item leaves two lines, in that order.
    productsReceivedList_.push_back({&item, count});
}

void GameplayData::OnItemSubtracted(const ItemDescription& item, int count) {
    productsSpentList_.push_back({&item, count});
}

void GameplayData::OnApplicationQuit() {
    forcedQuit_ = true;
    SendLevelQuit();
}

void GameplayData::SendLevelQuit() {
    // The app may quit while the scene is still on its way in: there is no level to tell of yet.
    if (!gameManager_ || !gameManager_->level()) return;
    AnalyticsDataUtils::TrySend(analyticsSuite_, Collector, [this] {
        return GameplayAnalyticsEventFactory::CreateLevelQuit(*this, *gamePerformance_);
    });
}

void GameplayData::SendMatchEnd() {
    AnalyticsDataUtils::TrySend(analyticsSuite_, Collector, [this] {
        return GameplayAnalyticsEventFactory::CreateMatchEnd(*this, *gamePerformance_);
    });
}
