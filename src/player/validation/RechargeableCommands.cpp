/*
 * Changes stacks that refill over time, keeping the count and its timer in step in both the live
 * and the saved record. Run fixes one timestamp for both, TryChangeStack makes sure that both
 * items can recharge, and the subclass's TryChangeRechargeable changes the live side.
 * OfflineValidation then repeats the change on the saved side, reusing the units, time or
 * timestamp of the live change.
 */
#include "player/validation/RechargeableCommands.h"

#include "host/core/Math.h"
#include "player/items/LocalUser.h"
#include "player/items/RechargeableComponent.h"
#include "player/items/StackableComponent.h"
#include "player/record/JsonSerializationUtils.h"
#include "player/record/LocalUserNodeExtensions.h"

using JsonSerializationUtils::ReadDateTime;
using JsonSerializationUtils::WriteDateTime;
using LocalUserNodeExtensions::FindItemComponent;
using StackableComponentNodeExtensions::IsAtMaxCount;

void RechargeableItemValidationCommand::Run(const RechargeableItemDescription& itemDescription,
                                            DateTime timestamp, const Callback& success,
                                            const Callback& fail) {
    // As the saved record can hold it, so that both timers are the same: in whole milliseconds, and after the
    // epoch, which stands for "not started".
    timestamp_ = ReadDateTime(std::max<std::int64_t>(WriteDateTime(timestamp), 1));
    StackValidationCommand::Run(itemDescription, success, fail);
}

// Dereferences without a test, so it may be used only once TryChangeStack has found the component.
RechargeableComponent& RechargeableItemValidationCommand::recharge() const {
    return *liveStack()->item().rechargeableComponent();
}

AppointmentNode& RechargeableItemValidationCommand::savedAppointment() const {
    auto& appointment =
        FindItemComponent<RechargeableComponentNode>(localUserNode(), itemDescription().Id())->appointment;
    // Even a mere lookup may thus add an appointment to the saved record.
    if (!appointment) appointment = std::make_shared<AppointmentNode>();
    return *appointment;
}

void RechargeableItemValidationCommand::GainLive(int units) {
    liveStack()->AddCount(units);
    if (liveStack()->IsAtMaxCount()) recharge().appointment.Reset();
}

void RechargeableItemValidationCommand::GainSaved(int units) {
    AddToSaved(units);
    if (IsAtMaxCount(*savedStack(), stackableDescription()))
        AppointmentNodeExtensions::Reset(savedAppointment());
}

bool RechargeableItemValidationCommand::TryChangeStack(StackableComponent& stack) {
    return stack.item().rechargeableComponent() &&
           FindItemComponent<RechargeableComponentNode>(localUserNode(), itemDescription().Id()) &&
           TryChangeRechargeable(stack);
}

bool ChargeRechargeableItemValidationCommand::TryChangeRechargeable(StackableComponent& stack) {
    Appointment& appointment = recharge().appointment;
    if (stack.IsAtMaxCount() || !appointment.IsCompleted(timestamp())) return false;

    // A timer that was started under a shorter duration is completed before a whole unit is due.
    const float unitDuration = recharge().description().rechargeDuration;
    // Rounds down to whole units: with 750 seconds gone and 300 to a unit, 2.5 becomes 2 units.
    units_ = FloorToInt(static_cast<float>(appointment.GetElapsedTime(timestamp())) / unitDuration);
    if (units_ <= 0) return false;

    // What is left over goes on counting toward the next unit.
    const Duration exact = Duration::FromSeconds(static_cast<double>(unitDuration) * units_);
    // Rounded to whole milliseconds, the precision of the saved timer: 1.2346 seconds become 1235.
    timeUsed_ = Duration::FromMilliseconds(std::llround(exact.seconds() * 1000));
    // With 2 units of 300 seconds the start moves on by 600, so 150 of 750 seconds stay on the
    // timer. This comes before GainLive, which resets the timer if the stack is now full; the
    // other way round, the shift would alter a timer already reset.
    appointment.startTime = appointment.startTime + timeUsed_;
    GainLive(units_);
    return true;
}

void ChargeRechargeableItemValidationCommand::OfflineValidation() {
    // Shifts by the time worked out for the live timer instead of computing it anew, so the two
    // starts stay equal.
    savedAppointment().startTime = WriteDateTime(ReadDateTime(savedAppointment().startTime) + timeUsed_);
    GainSaved(units_);
}

bool RefillRechargeableItemValidationCommand::TryChangeRechargeable(StackableComponent&) {
    if (!TryRefillLive(recharge().description().refillCosts)) return false;
    recharge().appointment.Reset();
    return true;
}

void RefillRechargeableItemValidationCommand::OfflineValidation() {
    RefillSaved(recharge().description().refillCosts);
    AppointmentNodeExtensions::Reset(savedAppointment());
}

bool DeductRechargeableItemValidationCommand::TryChangeRechargeable(StackableComponent& stack) {
    if (stack.IsEmpty()) return false;
    stack.AddCount(-1);
    // Dropping from 5 of 5 to 4 starts the timer; from 4 to 3 it is running already and keeps its
    // start, so the time gathered is not lost.
    if (!stack.IsAtMaxCount() && !recharge().appointment.HasStarted()) {
        recharge().appointment.Start(timestamp(), recharge().description().rechargeDuration, 0);
    }
    return true;
}

void DeductRechargeableItemValidationCommand::OfflineValidation() {
    AddToSaved(-1);
    // Tested after the saved count has gone down, in the same order as for the live stack.
    if (!IsAtMaxCount(*savedStack(), stackableDescription()) &&
        !AppointmentNodeExtensions::HasStarted(savedAppointment())) {
        AppointmentNodeExtensions::Start(savedAppointment(), timestamp(),
                                         recharge().description().rechargeDuration);
    }
}

bool AddRechargeableItemValidationCommand::TryChangeRechargeable(StackableComponent& stack) {
    if (stack.IsAtMaxCount()) return false;
    GainLive(1);
    return true;
}
