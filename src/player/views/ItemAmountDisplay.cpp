/*
 * Writes an item's count on a label and keeps it current through the stack's count event, to which
 * it is subscribed while enabled. The item is found when services are assigned, so that has to
 * happen before `OnEnable`. The rechargeable variant also hands the item's timer to an
 * `AppointmentDisplay` and checks that timer on each update, running the charge command once it
 * has completed; if the command changes the stack, the new count comes back through the same
 * event.
 */
#include "player/views/ItemAmountDisplay.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "foundation/time/DateTime.h"
#include "host/core/DataNode.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/ui/canvas/Label.h"
#include "player/account/IAccountManager.h"
#include "player/items/BaseItem.h"
#include "player/items/LocalUser.h"
#include "player/items/RechargeableComponent.h"
#include "player/items/StackableComponent.h"
#include "player/validation/IValidationService.h"
#include "player/validation/RechargeableCommands.h"
#include "player/views/AppointmentDisplay.h"

void ItemAmountDisplay::Describe(TypeBuilder<ItemAmountDisplay>& type) {
    type.Field("itemDescription", &ItemAmountDisplay::itemDescription_)
        .Field("label", &ItemAmountDisplay::label_)
        .Field("labelTemplate", &ItemAmountDisplay::labelTemplate_);
}

void ItemAmountDisplay::AssignServices(IServiceLocator& serviceLocator) {
    const Ref<LocalUser> user = serviceLocator.GetService<IAccountManager>()->localUser();
    // Null without a user, without a configured description, or when the user lacks the item; the
    // amount is then 0.
    item_ = user && itemDescription_ ? user->FindItem(itemDescription_->Id()) : nullptr;
}

int ItemAmountDisplay::amount() const {
    return item_ ? item_->GetCount() : 0;
}

void ItemAmountDisplay::OnEnable() {
    if (const auto stack = item_ ? item_->stackableComponent() : nullptr) {
        stack->CountUpdatedEvent.Subscribe(this, &ItemAmountDisplay::OnItemCountUpdated);
    }
    // Refreshes at once, because the count may have changed while no subscription was held.
    OnItemCountUpdated();
}

void ItemAmountDisplay::OnDisable() {
    if (const auto stack = item_ ? item_->stackableComponent() : nullptr)
        stack->CountUpdatedEvent.Unsubscribe(this);
}

void ItemAmountDisplay::OnItemCountUpdated() {
    if (!label_) return;
    try {
        // The template is content, so it is parsed at run time and a bad one throws. "x{0}" with a
        // count of 5 gives "x5".
        label_->SetText(fmt::vformat(labelTemplate_, fmt::make_format_args(amount())));
    } catch (const fmt::format_error&) {
        Log::Error(
            "[ItemAmountDisplay.OnItemCountUpdated] \"{}\" is no format for a count; write it as \"{{}}\".",
            labelTemplate_);
        // The bare number keeps the label useful despite a bad template.
        label_->SetText(std::to_string(amount()));
    }
}

void RechargeableItemAmountDisplay::Describe(TypeBuilder<RechargeableItemAmountDisplay>& type) {
    type.Base<ItemAmountDisplay>().Field("appointmentDisplay",
                                         &RechargeableItemAmountDisplay::appointmentDisplay_);
}

void RechargeableItemAmountDisplay::AssignServices(IServiceLocator& serviceLocator) {
    // This finds the item; without it `item()` stays null, and neither the countdown nor the
    // charging starts.
    ItemAmountDisplay::AssignServices(serviceLocator);
    chargeCommand_ = serviceLocator.GetService<IValidationService>()
                         ->GetCommand<ChargeRechargeableItemValidationCommand>();
}

void RechargeableItemAmountDisplay::Check() const {
    // An unset description passes. `OnUpdate` relies on this check when it dereferences the
    // converted description.
    if (itemDescription() && !itemDescription().As<RechargeableItemDescription>()) {
        throw ContentException("a RechargeableItemAmountDisplay needs an item that recharges");
    }
}

void RechargeableItemAmountDisplay::OnEnable() {
    ItemAmountDisplay::OnEnable();
    const RechargeableComponent* const timer = item() ? item()->rechargeableComponent() : nullptr;
    // The appointment lives inside the item, so the item is passed as the owner that bounds the
    // display's reference.
    if (appointmentDisplay_ && timer) appointmentDisplay_->SetAppointment(&timer->appointment, *item());
}

void RechargeableItemAmountDisplay::OnUpdate() {
    const RechargeableComponent* const timer = item() ? item()->rechargeableComponent() : nullptr;
    if (!timer || !chargeCommand_) return;
    // Read once, so that the test and the command judge the same moment.
    const DateTime now = DateTime::DeviceNowUtc();
    // Fails, and changes nothing, until a unit is due.
    if (timer->appointment.IsCompleted(now)) {
        chargeCommand_->Run(*itemDescription().As<RechargeableItemDescription>(), now);
    }
}
