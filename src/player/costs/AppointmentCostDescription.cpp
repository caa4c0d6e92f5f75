/*
 * Prices the skipping of a wait by the time that is left.
 */
#include "player/costs/AppointmentCostDescription.h"

#include "host/core/TypeBuilder.h"

void AppointmentCostDescription::Describe(TypeBuilder<AppointmentCostDescription>& type) {
    type.Base<Description>()
        .Field("cashPerHour", &AppointmentCostDescription::cashPerHour)
        .Field("skipWithAdThreshold", &AppointmentCostDescription::skipWithAdThreshold);
}

CashCostDescription AppointmentCostDescription::GetCost(float timeLeft) const {
    // At 20 per hour, 90 seconds come to 0.5 and cost 1, and no time left costs 0. The float rate
    // keeps the division from dropping the fraction before the rounding.
    return CashCostDescription(CeilToInt(cashPerHour * timeLeft / 3600));
}

void AppointmentCostEntryDescription::Describe(TypeBuilder<AppointmentCostEntryDescription>& type) {
    type.Field("timeLeft", &AppointmentCostEntryDescription::timeLeft)
        .Field("costs", &AppointmentCostEntryDescription::costs);
}
