/*
 * Reads and changes counts and components directly in a saved item. SetCount and AddCount go
 * through the stack's description, which clamps the result, while TryDeductCount checks against
 * the held count alone and leaves the node untouched when it refuses.
 */
#include "player/record/ItemNodeExtensions.h"

#include "player/items/StackableComponent.h"

namespace ItemNodeExtensions {

int GetCount(const ItemNode& node) {
    const auto* const stack = FindComponent<StackableComponentNode>(node);
    return stack ? stack->count : 1;
}

bool TryDeductCount(ItemNode& node, int count) {
    auto* const stack = FindComponent<StackableComponentNode>(node);
    if (!stack || stack->count < count) return false;
    stack->count -= count;
    return true;
}

ItemComponentNode* AddComponent(ItemNode& node, const ItemComponentDescription& description) {
    // The live component serves only to produce its node and is destroyed on return; the array
    // keeps the node alive.
    const std::unique_ptr<ItemComponent> component = description.CreateItemComponent();
    const std::shared_ptr<ItemComponentNode> saved = component ? component->ToNode() : nullptr;
    return saved ? &AppendNode(node.components, saved) : nullptr;
}

} // namespace ItemNodeExtensions

namespace StackableComponentNodeExtensions {

bool IsAtMaxCount(const StackableComponentNode& node, const StackableComponentDescription& description) {
    return description.IsAtMaxCount(node.count);
}

void SetCount(StackableComponentNode& node, const StackableComponentDescription& description,
              std::int64_t count) {
    node.count = description.Clamp(count);
}

void AddCount(StackableComponentNode& node, const StackableComponentDescription& description,
              std::int64_t change) {
    // The sum is made in 64 bits, so 2,000,000,000 plus 2,000,000,000 reaches Clamp as
    // 4,000,000,000 instead of overflowing an int.
    SetCount(node, description, node.count + change);
}

} // namespace StackableComponentNodeExtensions
