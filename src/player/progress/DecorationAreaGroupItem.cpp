/*
 * Derives progress through a sequence of areas from the areas that the owner holds, walking
 * areaDescriptions in order. Nothing is cached, so each call reflects the current items.
 */
#include "player/progress/DecorationAreaGroupItem.h"

#include "player/items/LocalUser.h"

bool DecorationAreaGroupItem::IsAreaComplete(const DecorationAreaItemDescription& area) const {
    const std::shared_ptr<DecorationAreaItem> held = FindArea(area);
    return held && held->isComplete;
}

std::shared_ptr<DecorationAreaItem> DecorationAreaGroupItem::GetActiveArea() const {
    for (const auto& area : itemDescription().areaDescriptions) {
        if (IsAreaNotComplete(*area)) return FindArea(*area);
    }
    return nullptr;
}

// Without an active area, searches backwards for the last one held.
std::shared_ptr<DecorationAreaItem> DecorationAreaGroupItem::GetActiveOrLastArea() const {
    std::shared_ptr<DecorationAreaItem> found = GetActiveArea();
    const auto& areas = itemDescription().areaDescriptions;
    for (auto area = areas.rbegin(); !found && area != areas.rend(); ++area) found = FindArea(**area);
    return found;
}

// With A complete and B not held, the current area is A and the result is B. It is empty when no
// area is held or the current one is last.
Ref<DecorationAreaItemDescription> DecorationAreaGroupItem::GetNextAreaDescription() const {
    const std::shared_ptr<DecorationAreaItem> current = GetActiveOrLastArea();
    const auto& areas = itemDescription().areaDescriptions;
    for (std::size_t i = 1; current && i < areas.size(); ++i) {
        if (areas[i - 1]->Id() == current->itemDescription().Id()) return areas[i];
    }
    return {};
}

std::shared_ptr<DecorationAreaItem> DecorationAreaGroupItem::FindArea(
    const DecorationAreaItemDescription& area) const {
    // Goes through the owner, so the group must be stored in a LocalUser first.
    return owner()->FindItem<DecorationAreaItem>(area.Id());
}
