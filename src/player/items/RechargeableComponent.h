#pragma once

#include "player/costs/Appointment.h"
#include "player/costs/CostsDescription.h"
#include "player/items/ItemComponent.h"

/// Makes a stack fill up again by itself, one unit at a time. The rechargeable commands hold the rules.
struct RechargeableComponentDescription final : ItemComponentDescription {
    static void Describe(TypeBuilder<RechargeableComponentDescription>& type);

    std::unique_ptr<ItemComponent> CreateItemComponent() const override;
    void Check() const override;

    /// Seconds for one unit.
    float rechargeDuration = 0;
    CostsDescription refillCosts;
};

class RechargeableComponent final : public ItemComponent {
public:
    explicit RechargeableComponent(const RechargeableComponentDescription& description)
        : description_(description) {}

    /// The wait for the next unit.
    Appointment appointment;

    const RechargeableComponentDescription& description() const override { return description_; }

    std::shared_ptr<ItemComponentNode> ToNode() const override;
    void FromNode(const ItemComponentNode& node) override;

private:
    const RechargeableComponentDescription& description_;
};
