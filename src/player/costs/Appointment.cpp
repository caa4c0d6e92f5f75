/*
 * Keeps a wait as a start time, a duration and a skipped flag, and works out the rest from these
 * and the time passed in, so no timer runs. Progress is granted by moving the start back, while a
 * skip sets the flag alone. The price of a skip and the ad limit both go by the time left.
 */
#include "player/costs/Appointment.h"

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "host/core/Math.h"
#include "player/items/ItemIdConstants.h"
#include "player/record/AppointmentNode.h"
#include "player/record/JsonSerializationUtils.h"
#include "player/record/NodeArray.h"

void Appointment::Start(DateTime now, float newDuration, float progress) {
    // Set before Restart, which multiplies the progress by it.
    duration = newDuration;
    Restart(now, progress);
}

void Appointment::Restart(DateTime now, float progress) {
    // With a duration of 600 and a progress of 0.25 the start lies 150 seconds before now, which
    // leaves 450.
    startTime = now.AddSeconds(-Clamp01(progress) * duration);
    skipped = false;
}

float Appointment::GetTimeLeft(DateTime now) const {
    // Before the start nothing has elapsed, so the whole duration is left. The skipped flag plays
    // no part here.
    return static_cast<float>(std::max(0.0, duration - GetElapsedTime(now)));
}

std::optional<DateTime> Appointment::GetCompleteTime() const {
    if (!HasStarted() || skipped) return std::nullopt;
    return startTime.AddSeconds(duration);
}

std::optional<CashCostDescription> Appointment::GetSkipCost(DateTime now,
                                                            const AppointmentCostDescription& prices) const {
    if (IsCompleted(now)) return std::nullopt;
    return prices.GetCost(GetTimeLeft(now));
}

std::optional<DeductedCosts> Appointment::TryBuySkip(LocalUser& user, DateTime now,
                                                     const AppointmentCostDescription& prices) {
    // The flag is tested by itself because a wait that has not started never counts as completed.
    // Past this line GetSkipCost surely has a value.
    if (skipped || IsCompleted(now)) return std::nullopt;
    std::optional<DeductedCosts> paid = GetSkipCost(now, prices)->TryDeduct(user);
    skipped = paid.has_value();
    return paid;
}

bool Appointment::CanSkipWithAd(DateTime now, const AppointmentCostDescription& prices) const {
    return !IsCompleted(now) && prices.CanSkipWithAd(GetTimeLeft(now));
}

bool Appointment::TrySkipWithAd(DateTime now, const AppointmentCostDescription& prices) {
    // CanSkipWithAd alone would also accept a short wait that has not started.
    if (!HasStarted() || !CanSkipWithAd(now, prices)) return false;
    skipped = true;
    return true;
}

std::shared_ptr<INode> Appointment::ToNode() const {
    auto node = std::make_shared<AppointmentNode>();
    AppointmentNodeExtensions::Start(*node, HasStarted() ? startTime : Corvantine::Time::TimeUtils::EPOCH,
                                     duration);
    node->skipped = skipped;
    return node;
}

void Appointment::FromNode(const INode& node) {
    const auto& saved = NodeAs<AppointmentNode>(node);
    startTime = JsonSerializationUtils::ReadDateTime(saved.startTime);
    // The record's number is divided by 1000 and cut: 90500 gives 90.
    duration = std::trunc(saved.duration / 1000);
    skipped = saved.skipped;
}

const AppointmentCostDescription& Appointment::GamePrices() {
    return *DescriptionDatabase::instance()->FindDescription<AppointmentCostDescription>(
        ItemIdConstants::APPOINTMENT_COST_ID);
}
