/*
 * Supplies the defaults for item components: a described id, and no per-item state unless a kind
 * overrides CreateItemComponent.
 */
#include "player/items/ItemComponent.h"

#include "host/core/TypeBuilder.h"

void ItemComponentDescription::Describe(TypeBuilder<ItemComponentDescription>& type) {
    type.Field("id", &ItemComponentDescription::id);
}

std::unique_ptr<ItemComponent> ItemComponentDescription::CreateItemComponent() const {
    return nullptr;
}
