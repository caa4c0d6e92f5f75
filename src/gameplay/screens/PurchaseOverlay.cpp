/*
 * Presents an amount of an item at a price and reports how the purchase went, while the payment
 * itself is left to tryPurchaseCallback. The shorter Show overloads work out the amount, costs and
 * wait, and the full one passes them to SetPurchaseDetails as the view is set up. The buy button
 * runs the callback, which answers through OnPurchaseSuccess or OnPurchaseFail: success raises the
 * shared event and goes back, failure keeps the offer open. When a wait is attached, OnUpdate
 * withdraws the offer once the player has a unit.
 */
#include "gameplay/screens/PurchaseOverlay.h"

#include <string>

#include <fmt/format.h>

#include "foundation/localization/ui/LocalizeText.h"
#include "foundation/time/DateTime.h"
#include "host/core/HostLocal.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "host/ui/canvas/Label.h"
#include "player/account/IAccountManager.h"
#include "player/costs/CostDescription.h"
#include "player/items/BaseItem.h"
#include "player/items/LocalUser.h"
#include "player/items/RechargeableComponent.h"
#include "player/items/StackableComponent.h"
#include "player/views/AppointmentDisplay.h"
#include "services/analytics/AnalyticsSuite.h"
#include "services/analytics/ui/UIAnalyticsEventFactory.h"
#include "shell/messages/GenericMessageManager.h"
#include "shell/views/ViewManager.h"

namespace {

// The offer fills a whole stack: a maxCount of 5 sells 5, and an item without a stack component
// sells 1.
int MaxCount(const ItemDescription& item) {
    const auto* const stack = item.FindComponentDescription<StackableComponentDescription>();
    return stack ? stack->maxCount : 1;
}

/// A new host starts with nobody listening.
constinit HostLocal<PurchaseOverlay::PurchaseEvent> purchaseSuccess;

} // namespace

void PurchaseOverlay::Describe(TypeBuilder<PurchaseOverlay>& type) {
    type.Base<View>()
        .Field("messageText", &PurchaseOverlay::messageText_)
        .Field("descriptionText", &PurchaseOverlay::descriptionText_)
        .Field("countText", &PurchaseOverlay::countText_)
        .Field("costText", &PurchaseOverlay::costText_)
        .Field("iconContainer", &PurchaseOverlay::iconContainer_)
        .Field("appointmentDisplay", &PurchaseOverlay::appointmentDisplay_)
        .Field("notEnoughCoinsMessageId", &PurchaseOverlay::notEnoughCoinsMessageId_)
        .Operation("OnBuyButtonPressed", &PurchaseOverlay::OnBuyButtonPressed)
        .Operation("OnCancelButtonPressed", &PurchaseOverlay::OnCancelButtonPressed);
}

PurchaseOverlay::PurchaseEvent& PurchaseOverlay::PurchaseSuccess() {
    // One event serves all the overlays, so a listener can subscribe before any of them is open.
    return *purchaseSuccess;
}

Ref<PurchaseOverlay> PurchaseOverlay::Show(ViewManager& viewManager, const AssetReference<Template>& overlay,
                                           const BaseItem& item, std::string uiType) {
    const ItemDescription& description = item.itemDescription();
    const auto* const recharge = description.FindComponentDescription<RechargeableComponentDescription>();
    const RechargeableComponent* const timer = item.rechargeableComponent();
    // An item that does not recharge has no refill costs, so it gets this empty list. It is static
    // because the details are passed on by reference.
    static const CostsDescription free;
    // The appointment pointer reaches into the item's own timer, so it is good only for as long as
    // that timer is.
    return Show(viewManager, overlay, description, MaxCount(description),
                recharge ? recharge->refillCosts : free, timer ? &timer->appointment : nullptr,
                std::move(uiType));
}

Ref<PurchaseOverlay> PurchaseOverlay::Show(ViewManager& viewManager, const AssetReference<Template>& overlay,
                                           const ResourceItemDescription& item, std::string uiType) {
    // No wait is passed, so this offer stays until the player buys or cancels.
    return Show(viewManager, overlay, item, MaxCount(item), item.refillCosts, nullptr, std::move(uiType));
}

Ref<PurchaseOverlay> PurchaseOverlay::Show(ViewManager& viewManager, const AssetReference<Template>& overlay,
                                           const ItemDescription& itemDescription, int amount,
                                           const CostsDescription& costs, const Appointment* appointment,
                                           std::string uiType) {
    // The lambda borrows the arguments and moves `uiType` out, so it can serve one run only,
    // within this call.
    return viewManager.Show<PurchaseOverlay>(overlay, [&](PurchaseOverlay& view) {
        view.SetPurchaseDetails(itemDescription, amount, costs, appointment, std::move(uiType));
    });
}

void PurchaseOverlay::AssignServices(IServiceLocator& serviceLocator) {
    View::AssignServices(serviceLocator);
    messageManager_ = serviceLocator.GetServiceOrDefault<GenericMessageManager>();
    analyticsSuite_ = serviceLocator.GetServiceOrDefault<AnalyticsSuite>();
    accountManager_ = serviceLocator.GetService<IAccountManager>();
}

void PurchaseOverlay::SetPurchaseDetails(const ItemDescription& itemDescription, int amount,
                                         const CostsDescription& costs, const Appointment* appointment,
                                         std::string uiType) {
    itemDescription_ = &itemDescription;
    amount_ = amount;
    // The costs are copied, but the item description and the appointment are only referred to and
    // must outlast the offer.
    costs_ = costs;
    appointment_ = appointment;
    uiType_ = std::move(uiType);

    if (messageText_) messageText_->SetText(itemDescription.displayName);
    // Without words of its own, the item keeps the template's.
    if (descriptionText_ && !itemDescription.description.empty())
        descriptionText_->SetText(itemDescription.description);
    if (countText_) countText_->SetText(fmt::format(" x{}", amount));
    if (iconContainer_) itemDescription.CreateIcon(*iconContainer_);
    if (costText_) {
        const auto resourceCosts = costs.resourceCosts();
        // Only the first resource cost is shown. With costs of 900 and 10 the label reads "900",
        // and with none it reads "0".
        costText_->SetText(resourceCosts.empty() ? "0" : std::to_string(resourceCosts.front()->count));
    }

    if (appointment) {
        // This is the player's own item, whose count OnUpdate watches. If the player has none, the
        // offer does not end by itself.
        item_ = accountManager_->localUser()->FindItem(itemDescription.Id());
        if (appointmentDisplay_) {
            // The wait lives in the item's timer, and goes with it.
            appointmentDisplay_->SetAppointment(appointment, item_ ? Owner(*item_) : Owner(this));
        }
    } else {
        item_ = nullptr;
        if (appointmentDisplay_) appointmentDisplay_->object().SetActive(false);
    }
}

void PurchaseOverlay::OnBuyButtonPressed() {
    // The opener sets the callback after Show has returned the view. Until then the button does
    // nothing.
    if (!tryPurchaseCallback) return;
    // Both answers hold on to this view, so the opener must call one of them while it still
    // exists.
    tryPurchaseCallback([this] { OnPurchaseSuccess(); }, [this] { OnPurchaseFail(); });
}

void PurchaseOverlay::OnCancelButtonPressed() {
    Back();
}

void PurchaseOverlay::OnUpdate() {
    // A unit that arrives while the offer is open makes it pointless: the refill is only for an empty stack.
    if (!appointment_ || isAppointmentComplete_ || IsClosing() || !item_) return;
    if (item_->GetCount() > 0) {
        // Set first, so that later frames do not call Back again.
        isAppointmentComplete_ = true;
        Back();
    }
}

void PurchaseOverlay::OnPurchaseSuccess() {
    // Raised before the fields are cleared, because listeners get references to them; one that
    // keeps the costs needs a copy. A repeated success finds no item description and raises
    // nothing more.
    if (itemDescription_) PurchaseSuccess().Raise(*itemDescription_, amount_, costs_, appointment_);
    Back();
    itemDescription_ = nullptr;
    amount_ = 0;
    costs_ = {};
    // Without an appointment OnUpdate has nothing left to watch.
    appointment_ = nullptr;
}

void PurchaseOverlay::OnPurchaseFail() {
    // The message comes first, so the player sees it even when the missing `uiType` stops the
    // analytics event below.
    if (messageManager_) messageManager_->ShowMessage(notEnoughCoinsMessageId_);
    if (uiType_.empty()) {
        Log::Warning("[PurchaseOverlay.OnPurchaseFail] uiType is null or empty");
        return;
    }
    if (analyticsSuite_) {
        analyticsSuite_->Send(UIAnalyticsEventFactory::CreateUIEvent("Not Enough Coin", "PopUp", uiType_));
    }
}
