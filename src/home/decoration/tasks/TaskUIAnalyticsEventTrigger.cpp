#include "home/decoration/tasks/TaskUIAnalyticsEventTrigger.h"

#include "home/decoration/DecorationAreaController.h"
#include "player/progress/DecorationAreaItem.h"
#include "services/analytics/AnalyticsEvent.h"

void TaskUIAnalyticsEventTrigger::AssignServices(IServiceLocator& serviceLocator) {
    UIAnalyticsEventTrigger::AssignServices(serviceLocator);
    areaController_ = serviceLocator.GetService<DecorationAreaController>();
}

void TaskUIAnalyticsEventTrigger::AddParameters(AnalyticsEvent& event) const {
    event.AddParam(AnalyticsEventParameter::areaProgress, areaController_->activeArea()->progress());
}
