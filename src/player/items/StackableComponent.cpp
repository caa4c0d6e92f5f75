/*
 * Keeps the count of a stack within the limits of its description. Changes pass through SetCount
 * and Clamp, while loading writes the count directly.
 */
#include "player/items/StackableComponent.h"

#include <algorithm>
#include <limits>

#include "host/core/TypeBuilder.h"
#include "player/record/ItemNode.h"

void StackableComponentDescription::Describe(TypeBuilder<StackableComponentDescription>& type) {
    type.Base<ItemComponentDescription>()
        .Field("maxCount", &StackableComponentDescription::maxCount)
        .Field("permanent", &StackableComponentDescription::permanent);
}

std::unique_ptr<ItemComponent> StackableComponentDescription::CreateItemComponent() const {
    return std::make_unique<StackableComponent>(*this);
}

// With a maxCount of 5, 7 becomes 5 and -2 becomes 0. With no limit the ceiling is the largest
// int, so the cast cannot overflow.
int StackableComponentDescription::Clamp(std::int64_t count) const {
    return static_cast<int>(
        std::clamp<std::int64_t>(count, 0, maxCount > 0 ? maxCount : std::numeric_limits<int>::max()));
}

void StackableComponent::SetCount(std::int64_t count) {
    const int clamped = description_.Clamp(count);
    // The new count is stored before the event, so listeners already see it.
    if (std::exchange(count_, clamped) != clamped) CountUpdatedEvent.Raise();
}

std::shared_ptr<ItemComponentNode> StackableComponent::ToNode() const {
    auto node = std::make_shared<StackableComponentNode>();
    node->id = description_.id;
    node->count = count_;
    return node;
}

void StackableComponent::FromNode(const ItemComponentNode& node) {
    // Raises no CountUpdatedEvent.
    count_ = NodeAs<StackableComponentNode>(node).count;
}
