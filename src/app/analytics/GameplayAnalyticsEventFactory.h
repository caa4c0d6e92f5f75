#pragma once

#include "gameplay/rules/BlockMap.h"
#include "services/analytics/AnalyticsEvent.h"

class BlockBoosterItemDescription;
class ContinueDescription;
class GameManager;
class GamePerformanceAnalytics;
class GameplayData;
class LocalUser;

/// The parameters that the level's events share. Each reads the level as it stands.
namespace GameplayDataAnalyticsEventExtensions {

void SetMatchId(AnalyticsEvent& event, const GameplayData& data);

/// The level, its attempts, what is left on the board, the block boosters chosen and the boosters held.
void SetLevelStartParams(AnalyticsEvent& event, const GameplayData& data);

/// How the level went, up to the tile maps of a level that was not passed.
void SetLevelEndParams(AnalyticsEvent& event, const GameplayData& data);

/// The end of a level, and how it was left.
void SetLevelQuitParams(AnalyticsEvent& event, const GameplayData& data);
void SetMatchEndParams(AnalyticsEvent& event, const GameplayData& data);

/// What was spent, in the order it was spent.
void SetProductsParams(AnalyticsEvent& event, const GameplayData& data);

void SetBlocksLeft(AnalyticsEvent& event, const GameManager& gameManager);
void SetSpawnChoices(AnalyticsEvent& event, const std::vector<Ref<BlockBoosterItemDescription>>& boosters);

/// The player's count of each booster; 0 for one that the user does not hold, or with no user.
void SetBalance(AnalyticsEvent& event, const LocalUser* user);

/// One key a cell, "pos{row}_{column}" with two digits at least, for the block description's id.
Corvantine::JsonText::JsonObject GetTilesDictionary(const BlockMap::Snapshot& rows);

} // namespace GameplayDataAnalyticsEventExtensions

/// The events of one level. Those with products throw `ArgumentException` for a thing that has no analytics
/// type.
namespace GameplayAnalyticsEventFactory {

AnalyticsEvent CreateLevelStart(const GameplayData& data);
AnalyticsEvent CreateLevelQuit(const GameplayData& data, const GamePerformanceAnalytics& performance);
AnalyticsEvent CreateMatchEnd(const GameplayData& data, const GamePerformanceAnalytics& performance);
AnalyticsEvent CreateContinuePurchased(const ContinueDescription& continueDescription,
                                       const GameplayData& data);

} // namespace GameplayAnalyticsEventFactory
