#pragma once

#include "foundation/descriptions/Description.h"
#include "player/costs/CostsDescription.h"

/// What it takes to cut a wait short. Times are in seconds.
class AppointmentCostDescription final : public Description {
public:
    static void Describe(TypeBuilder<AppointmentCostDescription>& type);

    float cashPerHour = 20;

    /// An ad skips a wait with less than this left; so by default, none.
    int skipWithAdThreshold = -1;

    /// Rounded up.
    CashCostDescription GetCost(float timeLeft) const;
    bool CanSkipWithAd(float timeLeft) const { return timeLeft < static_cast<float>(skipWithAdThreshold); }
};

/// A fixed price for skipping a wait with that much time left.
struct AppointmentCostEntryDescription {
    static void Describe(TypeBuilder<AppointmentCostEntryDescription>& type);

    int timeLeft = 0;
    CostsDescription costs;
};
