#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/descriptions/CheckedName.h"
#include "host/core/AssetReference.h"
#include "player/costs/CostsDescription.h"
#include "shell/views/View.h"

class AnalyticsSuite;
class Appointment;
class AppointmentDisplay;
class BaseItem;
class GenericMessageManager;
class IAccountManager;
class Label;
class LocalizeTextBase;
class ResourceItemDescription;
class Template;

/// Offers a full stack of an item for coins. The purchase itself is the opener's `tryPurchaseCallback`.
class PurchaseOverlay final : public View {
public:
    static void Describe(TypeBuilder<PurchaseOverlay>& type);

    using Callback = std::function<void()>;
    using TryPurchaseCallback = std::function<void(const Callback& onSuccess, const Callback& onFail)>;

    /// The item, the amount, the price, and the item's recharge wait if it has one.
    using PurchaseEvent = Event<const ItemDescription&, int, const CostsDescription&, const Appointment*>;

    /// Raised for a purchase in any of these overlays.
    static PurchaseEvent& PurchaseSuccess();

    // `uiType` tells analytics where the offer was made.

    /// For an item that recharges. The offer ends by itself when a unit arrives.
    static Ref<PurchaseOverlay> Show(ViewManager& viewManager, const AssetReference<Template>& overlay,
                                     const BaseItem& item, std::string uiType);
    static Ref<PurchaseOverlay> Show(ViewManager& viewManager, const AssetReference<Template>& overlay,
                                     const ResourceItemDescription& item, std::string uiType);
    static Ref<PurchaseOverlay> Show(ViewManager& viewManager, const AssetReference<Template>& overlay,
                                     const ItemDescription& itemDescription, int amount,
                                     const CostsDescription& costs, const Appointment* appointment,
                                     std::string uiType);
    using View::Show;

    TryPurchaseCallback tryPurchaseCallback;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void SetPurchaseDetails(const ItemDescription& itemDescription, int amount, const CostsDescription& costs,
                            const Appointment* appointment, std::string uiType);

    void OnBuyButtonPressed();
    void OnCancelButtonPressed();

private:
    void OnUpdate() override;

    void OnPurchaseSuccess();
    void OnPurchaseFail();

    Ref<LocalizeTextBase> messageText_;
    Ref<LocalizeTextBase> descriptionText_;
    Ref<Label> countText_;
    Ref<Label> costText_;
    Ref<SceneObject> iconContainer_;
    Ref<AppointmentDisplay> appointmentDisplay_;
    TextKey notEnoughCoinsMessageId_;

    Ref<GenericMessageManager> messageManager_;
    Ref<AnalyticsSuite> analyticsSuite_;
    Ref<IAccountManager> accountManager_;

    Ref<const ItemDescription> itemDescription_;
    int amount_ = 0;
    CostsDescription costs_;
    const Appointment* appointment_ = nullptr;
    std::string uiType_;
    bool isAppointmentComplete_ = false;

    /// The owner of the appointment, when there is one.
    std::shared_ptr<BaseItem> item_;
};
