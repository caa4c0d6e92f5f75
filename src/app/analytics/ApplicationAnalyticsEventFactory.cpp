/*
 * Builds the app-wide events; going to the background and coming back share one helper, and the
 * attribute update carries just a level name.
 */
#include "app/analytics/ApplicationAnalyticsEventFactory.h"

#include "app/analytics/GameplayAnalyticsEventFactory.h"

namespace {

AnalyticsEvent WithMatch(AnalyticsEventName name, const GameplayData* gameplay) {
    AnalyticsEvent event(name);
    // Outside a level the parameter is left out altogether.
    if (gameplay) GameplayDataAnalyticsEventExtensions::SetMatchId(event, *gameplay);
    return event;
}

} // namespace

namespace ApplicationAnalyticsEventFactory {

AnalyticsEvent CreateBackgroundGame(const GameplayData* gameplay) {
    return WithMatch(AnalyticsEventName::backgroundGame, gameplay);
}

AnalyticsEvent CreateForegroundGame(const GameplayData* gameplay) {
    return WithMatch(AnalyticsEventName::foregroundGame, gameplay);
}

AnalyticsEvent CreateGameAttributeUpdate(const LocalUser&, const std::string& levelName) {
    // AddParam returns a reference to the temporary event, so the move avoids copying it into the
    // result.
    return std::move(AnalyticsEvent(AnalyticsEventName::gameAttributeUpdate)
                         .AddParam(AnalyticsEventParameter::levelName, levelName));
}

} // namespace ApplicationAnalyticsEventFactory
