#pragma once

#include <string>

#include "services/analytics/AnalyticsEvent.h"

class GameplayData;
class LocalUser;

/// The events of the app as a whole. Each takes the level being played, if there is one.
namespace ApplicationAnalyticsEventFactory {

AnalyticsEvent CreateBackgroundGame(const GameplayData* gameplay);
AnalyticsEvent CreateForegroundGame(const GameplayData* gameplay);
AnalyticsEvent CreateGameAttributeUpdate(const LocalUser& user, const std::string& levelName);

} // namespace ApplicationAnalyticsEventFactory
