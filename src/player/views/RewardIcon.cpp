/*
 * Writes a reward's count on its label, or hides the label when the configured comparison with
 * `hideValue` holds.
 */
#include "player/views/RewardIcon.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Label.h"
#include "player/items/ItemDescription.h"

void RewardIcon::Describe(TypeBuilder<RewardIcon>& type) {
    type.Field("countLabel", &RewardIcon::countLabel)
        .Field("canHideCount", &RewardIcon::canHideCount)
        .Field("comparisonType", &RewardIcon::comparisonType)
        .Field("hideValue", &RewardIcon::hideValue);
}

void RewardIcon::Initialize(Ref<ItemDescription> item, int count) {
    itemDescription = item;
    const bool isHidden = canHideCount && ComparisonUtils::Compare(count, hideValue, comparisonType);
    // Set both ways, so an icon initialized again gets its label back. Without `canHideCount` the
    // label's active state is left alone.
    if (canHideCount) countLabel->object().SetActive(!isHidden);
    if (!isHidden) countLabel->SetText(std::to_string(count));
}
