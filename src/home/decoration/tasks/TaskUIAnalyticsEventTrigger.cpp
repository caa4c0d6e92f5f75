#include "home/decoration/tasks/TaskUIAnalyticsEventTrigger.h"

#include "home/decoration/DecorationAreaController.h"
#include "player/progress/DecorationAreaItem.h"
#include "services/analytics/AnalyticsEvent.h"

void TaskUIAnalyticsEventTrigger::AssignServices(IServiceLocator& serviceLocator) {
    UIAnalyticsEventTrigger::AssignServices(serviceLocator);
    areaController_ = serviceLocator.GetService<DecorationAreaController>();
}

void TaskUIAnalyticsEventTrigger::AddParameters(AnalyticsEvent& event) const {
    // The tasks button is there before the home screen has put its area on show.
    if (const std::shared_ptr<DecorationAreaItem>& area = areaController_->activeArea())
        event.AddParam(AnalyticsEventParameter::areaProgress, area->progress());
}
