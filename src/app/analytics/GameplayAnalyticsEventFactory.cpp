/*
 * Builds the events of a match from the collected gameplay data, the live game and the player's
 * account. The setters each write one group of parameters, and the factories chain them, so the
 * start parameters appear again in the quit and match-end events. Those values are read from the
 * live game at each call and are not remembered from the start. The game manager and, apart from a
 * purchased continue, the level controller are used without a check, so both must exist when an
 * event is built.
 */
#include "app/analytics/GameplayAnalyticsEventFactory.h"

#include <algorithm>

#include "app/analytics/GameplayData.h"
#include "app/analytics/PurchasesAnalyticsEventFactory.h"
#include "gameplay/blocks/BlockDescription.h"
#include "gameplay/blocks/FireworkBlock.h"
#include "gameplay/blocks/PadlockBlock.h"
#include "gameplay/blocks/SimpleBlocks.h"
#include "gameplay/blocks/WebBlock.h"
#include "gameplay/board/Level.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/boosters/BlockBoosterItemDescription.h"
#include "gameplay/boosters/ContinueDescription.h"
#include "gameplay/flow/LevelController.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PieceDescription.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/pieces/PieceSpawnPoint.h"
#include "gameplay/rules/GameManager.h"
#include "host/core/FrameTime.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "player/progress/LevelPackItem.h"
#include "services/analytics/AnalyticsUtils.h"
#include "services/analytics/performance/GamePerformanceAnalyticsEventExtensions.h"

using Corvantine::JsonText::JsonObject;
using enum AnalyticsEventParameter;

namespace {

// Null without an account manager or an account; attempts and balances are then reported as 0.
const LocalUser* UserOf(const GameplayData& data) {
    return data.accountManager() ? data.accountManager()->localUser().get() : nullptr;
}

/// What is left to collect of the target for that kind of block; 0 without one.
template <class TBlockDescription>
int LeftOf(const GameManager& gameManager) {
    const LevelTarget* const target = gameManager.targetsManager().GetTarget<TBlockDescription>();
    // A target of 20 with 14 collected leaves 6.
    return target ? target->description().amount - target->collected() : 0;
}

std::string PieceNameAt(const GameManager& gameManager, std::size_t index) {
    const auto& points = gameManager.piecePalette->spawnPoints;
    // The index is checked first, so a palette with two spawn points gives "NONE" for the third. A
    // missing point, an empty one and a piece without a description end the same way.
    const Ref<Piece> piece = index < points.size() && points[index] ? points[index]->piece() : nullptr;
    return piece && piece->description ? piece->description->name() : "NONE";
}

} // namespace

namespace GameplayDataAnalyticsEventExtensions {

void SetMatchId(AnalyticsEvent& event, const GameplayData& data) {
    event.AddParam(matchID, data.matchId());
}

void SetLevelStartParams(AnalyticsEvent& event, const GameplayData& data) {
    const GameManager& game = *data.gameManager();
    const LocalUser* const user = UserOf(data);
    const Ref<LevelDescription> level = data.levelController()->GetLevel();
    // Attempts are stored with the player's level pack, so they need a user, a pack and a level
    // from the controller; if one of them is missing the event says 0. The name below is read from
    // the level on the board instead.
    const auto pack = user ? user->FindItem<LevelPackItem>() : nullptr;
    event.AddParam(levelName, std::string(game.level()->description->displayName))
        .AddParam(levelAttempts, pack && level ? pack->LevelAttemps(*level) : 0);
    SetBlocksLeft(event, game);
    SetSpawnChoices(event, data.levelController()->GetBlockBoosters());
    SetBalance(event, user);
}

void SetLevelEndParams(AnalyticsEvent& event, const GameplayData& data) {
    const GameManager& game = *data.gameManager();
    const GameplayData::Counters& counts = data.counters();
    // The duration is the difference of two readings, so matchInitialTime has to come from this
    // same unscaled clock: a start at 100 and an end at 190 give 90.
    const float now = static_cast<float>(FrameTime::Get().unscaledTime());
    event.AddParam(levelPassed, data.levelPassed())
        .AddParam(matchTime, now - data.matchInitialTime())
        .AddParam(continueUsed, counts.continueUsed);
    PurchasesDataAnalyticsEventExtensions::SetProductsReceived(event, data.productsReceivedList());
    // The three slots are written in every case, so an event has the same parameters however many
    // pieces are left.
    event.AddParam(piecesPlaced, counts.piecesPlaced)
        .AddParam(piecesRemaining1, PieceNameAt(game, 0))
        .AddParam(piecesRemaining2, PieceNameAt(game, 1))
        .AddParam(piecesRemaining3, PieceNameAt(game, 2))
        .AddParam(bomb_used, counts.bomb_used)
        .AddParam(rocketH_used, counts.rocketH_used)
        .AddParam(rocketV_used, counts.rocketV_used)
        .AddParam(blast3_used, counts.blast3_used)
        .AddParam(blastX_used, counts.blastX_used)
        .AddParam(blastP_used, counts.blastP_used)
        .AddParam(piecesFaded, counts.piecesFaded)
        .AddParam(hintAppeared, counts.hintAppeared)
        .AddParam(hintFollowed, counts.hintFollowed)
        .AddParam(linesCleared, counts.linesCleared);
    // The contents of the board are added only when the level was not passed, as one dictionary
    // for the blocks and one for the pickups.
    if (data.levelPassed()) return;
    event.AddParam(tilePositionToBlockMap, GetTilesDictionary(game.GetTilePositionToBlockMap()))
        .AddParam(pickupTilePositionToBlockMap, GetTilesDictionary(game.GetPickupTilePositionToBlockMap()));
}

void SetLevelQuitParams(AnalyticsEvent& event, const GameplayData& data) {
    // A quit carries everything that an ended match does, and the two flags tell how it came
    // about.
    SetLevelEndParams(event, data);
    event.AddParam(quitByPlayer, data.quitByPlayer()).AddParam(forcedQuit, data.forcedQuit());
}

void SetMatchEndParams(AnalyticsEvent& event, const GameplayData& data) {
    SetLevelEndParams(event, data);
}

void SetProductsParams(AnalyticsEvent& event, const GameplayData& data) {
    // Only what was spent is written here. What was received belongs to the end parameters, so a
    // levelStart event has no received products.
    event.AddParam(productsSpent,
                   PurchasesDataAnalyticsEventExtensions::CreateProductsAnalytics(data.productsSpentList())
                       .AsDictionary());
}

void SetBlocksLeft(AnalyticsEvent& event, const GameManager& gameManager) {
    // Two different measures are reported: blockLeft counts the clearable blocks found in the
    // game, while the others give what is still to be collected for a target. With 12 crates in
    // the game and 4 of a target of 10 collected, crateLeft is 6.
    const auto clearable =
        gameManager.FindBlocks([](const Block& block) { return block.description().isClearable; });
    event.AddParam(blockLeft, static_cast<int>(clearable.size()))
        .AddParam(crateLeft, LeftOf<CrateBlockDescription>(gameManager))
        .AddParam(jellyLeft, LeftOf<JellyBlockDescription>(gameManager))
        .AddParam(fireworkLeft, LeftOf<FireworkBlockDescription>(gameManager))
        .AddParam(toasterLeft, LeftOf<ToasterBlockDescription>(gameManager))
        .AddParam(padlockLeft, LeftOf<PadlockBlockDescription>(gameManager))
        .AddParam(spiderwebLeft, LeftOf<WebBlockDescription>(gameManager));
}

void SetSpawnChoices(AnalyticsEvent& event, const std::vector<Ref<BlockBoosterItemDescription>>& boosters) {
    // Null entries are passed over, and an empty list of boosters makes all three choices false.
    const auto isChosen = [&](int id) {
        return std::ranges::any_of(boosters, [id](const Ref<BlockBoosterItemDescription>& booster) {
            return booster && booster->Id() == id;
        });
    };
    event.AddParam(blast3_spawnChoice, isChosen(GameplayData::BLAST_3_ID))
        .AddParam(blastX_spawnChoice, isChosen(GameplayData::BLAST_X_ID))
        .AddParam(blastP_spawnChoice, isChosen(GameplayData::BLAST_P_ID));
}

void SetBalance(AnalyticsEvent& event, const LocalUser* user) {
    // The test for a user sits inside the lambda, so the six balances are written even without
    // one, as 0.
    const auto balanceOf = [user](int id) { return user ? AnalyticsUtils::GetBalance(*user, id) : 0; };
    event.AddParam(blast3_balance, balanceOf(GameplayData::BLAST_3_ID))
        .AddParam(blastX_balance, balanceOf(GameplayData::BLAST_X_ID))
        .AddParam(blastP_balance, balanceOf(GameplayData::BLAST_P_ID))
        .AddParam(bomb_balance, balanceOf(GameplayData::BOMB_ID))
        .AddParam(rocketH_balance, balanceOf(GameplayData::ROCKET_H_ID))
        .AddParam(rocketV_balance, balanceOf(GameplayData::ROCKET_V_ID));
}

JsonObject GetTilesDictionary(const BlockMap::Snapshot& rows) {
    JsonObject tiles;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Row comes before column, both count from 0 and are padded to two digits: row 3, column
        // 11 becomes pos03_11. The width is read from each row, so rows may differ in length.
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            tiles[fmt::format("pos{:02}_{:02}", row, column)] = rows[row][column];
    }
    return tiles;
}

} // namespace GameplayDataAnalyticsEventExtensions

namespace GameplayAnalyticsEventFactory {

using namespace GameplayDataAnalyticsEventExtensions;

AnalyticsEvent CreateLevelStart(const GameplayData& data) {
    AnalyticsEvent event(AnalyticsEventName::levelStart);
    SetMatchId(event, data);
    SetLevelStartParams(event, data);
    SetProductsParams(event, data);
    return event;
}

AnalyticsEvent CreateLevelQuit(const GameplayData& data, const GamePerformanceAnalytics& performance) {
    AnalyticsEvent event(AnalyticsEventName::levelQuit);
    SetMatchId(event, data);
    // Written anew at the quit: the blocks left and the balances are those of this moment, and
    // comparing them with the levelStart event of the same match id shows what changed.
    SetLevelStartParams(event, data);
    SetLevelQuitParams(event, data);
    GamePerformanceAnalyticsEventExtensions::SetFpsParams(event, performance);
    SetProductsParams(event, data);
    return event;
}

AnalyticsEvent CreateMatchEnd(const GameplayData& data, const GamePerformanceAnalytics& performance) {
    AnalyticsEvent event(AnalyticsEventName::matchEnd);
    SetMatchId(event, data);
    SetLevelStartParams(event, data);
    SetMatchEndParams(event, data);
    GamePerformanceAnalyticsEventExtensions::SetFpsParams(event, performance);
    // These two counts are not among the shared end parameters, so a quit event does not have
    // them.
    event.AddParam(blocksCleared, data.counters().blocksCleared)
        .AddParam(blockersCleared, data.counters().blockersCleared);
    SetProductsParams(event, data);
    return event;
}

AnalyticsEvent CreateContinuePurchased(const ContinueDescription& continueDescription,
                                       const GameplayData& data) {
    using namespace PurchasesDataAnalyticsEventExtensions;
    AnalyticsEvent event(AnalyticsEventName::continuePurchased);
    // The continue itself is listed as the single product received, and its resource costs as what
    // was spent. The entry only points to the description, which the caller keeps alive during the
    // call.
    SetProductsReceived(event, {ProductCount{&continueDescription, 1}});
    SetProductsSpent(event, continueDescription.costs.resourceCosts());
    event.AddParam(levelName, std::string(data.gameManager()->level()->description->displayName));
    return event;
}

} // namespace GameplayAnalyticsEventFactory
