/*
 * Describes the price list as a field on top of the base component's fields.
 */
#include "player/items/ItemCostComponentDescription.h"

#include "host/core/TypeBuilder.h"

void ItemCostComponentDescription::Describe(TypeBuilder<ItemCostComponentDescription>& type) {
    type.Base<ItemComponentDescription>().Field("costs", &ItemCostComponentDescription::costs);
}
