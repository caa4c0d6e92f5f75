/*
 * Tells the type builder which fields the saved items and their components have, and under what
 * names. Both component kinds name ItemComponentNode as their base, which is where the id is
 * registered.
 */
#include "player/record/ItemNode.h"

#include "host/core/TypeBuilder.h"

void ItemComponentNode::Describe(TypeBuilder<ItemComponentNode>& type) {
    type.Field("id", &ItemComponentNode::id);
}

void StackableComponentNode::Describe(TypeBuilder<StackableComponentNode>& type) {
    type.Base<ItemComponentNode>().Field("count", &StackableComponentNode::count);
}

void RechargeableComponentNode::Describe(TypeBuilder<RechargeableComponentNode>& type) {
    type.Base<ItemComponentNode>().Field("appointment", &RechargeableComponentNode::appointment);
}

void ItemNode::Describe(TypeBuilder<ItemNode>& type) {
    type.Field("id", &ItemNode::id).Field("uid", &ItemNode::uid).Field("components", &ItemNode::components);
}
