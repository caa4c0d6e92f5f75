/*
 * Describes decoration content in levels: a group lists areas, an area lists tasks, and a task
 * refers to its customizations. Each Describe names the fields of its type on top of those of its
 * base. CreateItem turns an area or a group into the live item that a player holds, while tasks
 * get their live objects from the area item. The Check methods pass the check on to the costs,
 * requirement and rewards inside.
 */
#include "player/progress/DecorationDescriptions.h"

#include <algorithm>

#include "host/core/TypeBuilder.h"
#include "host/graphics/Sprite.h"
#include "host/scene/Template.h"
#include "player/items/IconComponentDescriptions.h"
#include "player/progress/DecorationAreaGroupItem.h"

void DecorationCustomizationDescription::Describe(TypeBuilder<DecorationCustomizationDescription>& type) {
    type.Base<Description>()
        .Field("prefab", &DecorationCustomizationDescription::prefab)
        .Field("costs", &DecorationCustomizationDescription::costs);
}

void DecorationAreaTaskDescription::Describe(TypeBuilder<DecorationAreaTaskDescription>& type) {
    using Self = DecorationAreaTaskDescription;
    type.Base<Description>()
        .Field("costs", &Self::costs)
        .Field("requirement", &Self::requirement)
        .Field("displayDescription", &Self::displayDescription)
        .Field("ignoreProgression", &Self::ignoreProgression)
        .Field("iconAssetReference", &Self::iconAssetReference)
        .Field("defaultCustomization", &Self::defaultCustomization)
        .Field("completeCustomizations", &Self::completeCustomizations);
}

void DecorationAreaTaskDescription::Check() const {
    costs.Check();
    // A task may have no requirement, while its costs are checked every time.
    if (requirement) requirement->Check();
}

void DecorationAreaItemDescription::Describe(TypeBuilder<DecorationAreaItemDescription>& type) {
    type.Base<ItemDescription>()
        .Field("areaName", &DecorationAreaItemDescription::areaName)
        .Field("areaPrefab", &DecorationAreaItemDescription::areaPrefab)
        .Field("tasks", &DecorationAreaItemDescription::tasks)
        .Field("rewards", &DecorationAreaItemDescription::rewards);
}

bool DecorationAreaItemDescription::HasTask(const DecorationAreaTaskDescription& task) const {
    // Compares addresses, so only the very task object that this area lists matches, not another
    // with equal contents or the same id.
    return std::ranges::any_of(tasks, [&](const auto& own) { return own == &task; });
}

// An area can carry several icon components, told apart by id. The result is null when none has
// this id.
const IconComponentDescription* DecorationAreaItemDescription::GetUnCompletedIcon() const {
    return FindComponentDescription<IconComponentDescription>(uncompletedIconId);
}

const IconComponentDescription* DecorationAreaItemDescription::GetCompletedIcon() const {
    return FindComponentDescription<IconComponentDescription>(completedIconId);
}

Ref<SceneObject> DecorationAreaItemDescription::CreateSpriteIcon(const DecorationAreaItem* areaItem,
                                                                 SceneObject& container) const {
    // The choice rests on whether an item is passed: null picks the uncompleted icon, and a held
    // area picks the completed one. If the area lacks that icon, the result is null and the
    // container is left untouched.
    const IconComponentDescription* const icon = areaItem ? GetCompletedIcon() : GetUnCompletedIcon();
    return icon ? icon->CreateIcon(container) : nullptr;
}

// The new item builds one fresh task for each entry in tasks and starts out not complete.
std::shared_ptr<BaseItem> DecorationAreaItemDescription::CreateItem() const {
    return std::make_shared<DecorationAreaItem>(*this);
}

void DecorationAreaItemDescription::Check() const {
    // The override replaces the base version, so the checks common to all items have to be called
    // here.
    ItemDescription::Check();
    rewards.Check();
}

void DecorationAreaGroupItemDescription::Describe(TypeBuilder<DecorationAreaGroupItemDescription>& type) {
    // The order of this list matters: DecorationAreaGroupItem takes the first area that is not
    // complete as the active one, and the entry after the current area as the next.
    type.Base<ItemDescription>().Field("areaDescriptions",
                                       &DecorationAreaGroupItemDescription::areaDescriptions);
}

std::shared_ptr<BaseItem> DecorationAreaGroupItemDescription::CreateItem() const {
    // The item gets no areas of its own, and looks them up by id in its owner when asked.
    return std::make_shared<DecorationAreaGroupItem>(*this);
}
