#pragma once

#include "player/record/ItemNode.h"

struct ItemComponentDescription;
struct StackableComponentDescription;

namespace ItemNodeExtensions {

/// The first component of that kind, or null.
template <class T>
T* FindComponent(const ItemNode& node) {
    return FirstOfType<T>(NodesOf(node.components));
}

/// An item without a stack counts as one.
int GetCount(const ItemNode& node);

/// The node stays, even at 0.
bool TryDeductCount(ItemNode& node, int count);

/// Adds the node of a fresh component. Null when that kind of component saves nothing.
ItemComponentNode* AddComponent(ItemNode& node, const ItemComponentDescription& description);

} // namespace ItemNodeExtensions

namespace StackableComponentNodeExtensions {

bool IsAtMaxCount(const StackableComponentNode& node, const StackableComponentDescription& description);

/// Clamps the count as the live stack does.
void SetCount(StackableComponentNode& node, const StackableComponentDescription& description,
              std::int64_t count);
void AddCount(StackableComponentNode& node, const StackableComponentDescription& description,
              std::int64_t change);

} // namespace StackableComponentNodeExtensions
