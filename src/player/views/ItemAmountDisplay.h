#pragma once

#include <memory>
#include <string>

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"

class AppointmentDisplay;
class BaseItem;
class ChargeRechargeableItemValidationCommand;
class ItemDescription;
class Label;

/// Shows how many of one item the player has.
class ItemAmountDisplay : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<ItemAmountDisplay>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;

    int amount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnItemCountUpdated();

    const Ref<ItemDescription>& itemDescription() const { return itemDescription_; }

    /// Null when the player has none.
    const std::shared_ptr<BaseItem>& item() const { return item_; }

private:
    Ref<ItemDescription> itemDescription_;
    Ref<Label> label_;
    std::string labelTemplate_ = "{0}";
    std::shared_ptr<BaseItem> item_;
};

/// Also counts down to the next unit, and grants it when its time has come: an item recharges only while one
/// of these is on the screen.
class RechargeableItemAmountDisplay final : public ItemAmountDisplay {
public:
    static void Describe(TypeBuilder<RechargeableItemAmountDisplay>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;
    void Check() const override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<AppointmentDisplay> appointmentDisplay_;
    Ref<ChargeRechargeableItemValidationCommand> chargeCommand_;
};
