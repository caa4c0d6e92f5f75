#pragma once

#include "player/rewards/Reward.h"
#include "services/analytics/AnalyticsEvent.h"

class DecorationAreaItem;
class DecorationAreaTaskDescription;

namespace AreaDataAnalyticsEventExtensions {

void SetAreaName(AnalyticsEvent& event, const DecorationAreaItem& area);

/// Its id and its asset's name.
void SetTask(AnalyticsEvent& event, const DecorationAreaTaskDescription& task);
void SetAreaProgress(AnalyticsEvent& event, const DecorationAreaItem& area);

} // namespace AreaDataAnalyticsEventExtensions

/// The events of the harbour's restoration. Those with products throw `ArgumentException` for a thing that
/// has no analytics type.
namespace AreaAnalyticsEventFactory {

AnalyticsEvent CreateAreaUnlocked(const DecorationAreaItem& area);
AnalyticsEvent CreateTaskUnlocked(const DecorationAreaItem& area, const DecorationAreaTaskDescription& task);
AnalyticsEvent CreateTaskCompleted(const DecorationAreaItem& area, const DecorationAreaTaskDescription& task);
AnalyticsEvent CreateAreaCompleted(const DecorationAreaItem& area, const Rewards& rewards);

} // namespace AreaAnalyticsEventFactory
