/*
 * Builds the suite's list of platforms: one for Google Pub/Sub if `ENABLE_ANALYTICS` is set,
 * otherwise none, in which case the suite still runs but its events reach nobody.
 */
#include "services/analytics/AnalyticsPlatforms.h"

#include "services/analytics/cloud/GooglePubSubAnalyticsPlatform.h"
#include "shell/settings/GameConstants.h"

AnalyticsSuite::Platforms CreateAnalyticsPlatforms(Ref<ICoroutineManager> coroutineManager) {
    AnalyticsSuite::Platforms platforms;
    if (GameConstants::ENABLE_ANALYTICS) {
        platforms.push_back(std::make_unique<GooglePubSubAnalyticsPlatform>(
            GameConstants::GOOGLE_PUBSUB_ANALYTICS_END_POINT_URL(),
            GameConstants::GOOGLE_PUBSUB_ANALYTICS_API_KEY(), coroutineManager));
    }
    return platforms;
}
