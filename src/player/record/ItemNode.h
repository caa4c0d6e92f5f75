#pragma once

#include "player/record/AppointmentNode.h"
#include "player/record/NodeArray.h"

struct ItemComponentNode : INode {
    static void Describe(TypeBuilder<ItemComponentNode>& type);

    /// The id of the component's description, within its item's description.
    int id = 0;
};

struct StackableComponentNode : ItemComponentNode {
    static void Describe(TypeBuilder<StackableComponentNode>& type);

    int count = 0;
};

struct RechargeableComponentNode : ItemComponentNode {
    static void Describe(TypeBuilder<RechargeableComponentNode>& type);

    std::shared_ptr<AppointmentNode> appointment;
};

/// One saved item. Items with state of their own derive from it.
struct ItemNode : INode {
    static void Describe(TypeBuilder<ItemNode>& type);

    /// The id of the item's description.
    int id = 0;

    /// Tells this item from every other in the record.
    int uid = 0;
    NodeArray<ItemComponentNode> components;
};
