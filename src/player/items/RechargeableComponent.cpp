/*
 * Ties a recharge description to its live component, whose only saved state is the appointment for
 * the next unit. The duration and costs stay in the description and are not written.
 */
#include "player/items/RechargeableComponent.h"

#include "host/core/TypeBuilder.h"
#include "player/record/ItemNode.h"

void RechargeableComponentDescription::Describe(TypeBuilder<RechargeableComponentDescription>& type) {
    type.Base<ItemComponentDescription>()
        .Field("rechargeDuration", &RechargeableComponentDescription::rechargeDuration)
        .Field("refillCosts", &RechargeableComponentDescription::refillCosts);
}

std::unique_ptr<ItemComponent> RechargeableComponentDescription::CreateItemComponent() const {
    return std::make_unique<RechargeableComponent>(*this);
}

void RechargeableComponentDescription::Check() const {
    // A duration of 0.5 throws and 1 passes. The default of 0 fails too, so a value has to be
    // given.
    if (rechargeDuration < 1) throw ArgumentException("rechargeDuration must be at least one second");
    refillCosts.Check();
}

std::shared_ptr<ItemComponentNode> RechargeableComponent::ToNode() const {
    auto node = std::make_shared<RechargeableComponentNode>();
    node->id = description_.id;
    node->appointment = std::static_pointer_cast<AppointmentNode>(appointment.ToNode());
    return node;
}

void RechargeableComponent::FromNode(const ItemComponentNode& node) {
    // A node without an appointment leaves the component's own as it was.
    if (const auto& saved = NodeAs<RechargeableComponentNode>(node).appointment) appointment.FromNode(*saved);
}
