/*
 * Runs a callback that builds an event and passes the result to the suite, turning a failed build
 * into a log line.
 */
#include "app/analytics/AnalyticsDataUtils.h"

#include "host/core/Exceptions.h"
#include "host/core/Log.h"
#include "services/analytics/AnalyticsSuite.h"

namespace AnalyticsDataUtils {

void TrySend(const Ref<AnalyticsSuite>& suite, std::string_view collector,
             const std::function<AnalyticsEvent()>& build) {
    if (!suite) return;
    std::optional<AnalyticsEvent> event;
    // Only the build is guarded: whatever Send throws still reaches the caller.
    try {
        event = build();
    } catch (const ArgumentException& exception) {
        Log::Error("[{}] An analytics event was dropped: {}", collector, exception.what());
        return;
    }
    suite->Send(std::move(*event));
}

} // namespace AnalyticsDataUtils
