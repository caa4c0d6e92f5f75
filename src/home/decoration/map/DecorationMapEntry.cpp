/*
 * Fills one map card from an area description and the player's matching item, or from a bare name
 * and thumbnail. Both ways go through SetAreaName for the texts and ShowState for the containers
 * and the bar. The item pointer alone tells the state: null is locked, otherwise its `isComplete`
 * flag decides.
 */
#include "home/decoration/map/DecorationMapEntry.h"

#include "foundation/assets/AssetReferenceExtensions.h"
#include "foundation/localization/ui/LocalizeText.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Image.h"
#include "player/items/IconComponentDescriptions.h"
#include "player/progress/DecorationAreaItem.h"
#include "services/analytics/ui/UIAnalyticsEventTrigger.h"
#include "shell/widgets/ProgressBar.h"

namespace {

// The ids of an area's sprite icons.
constexpr int LockedIconId = 0;
// The three values are looked up among the description's icon components, so the area content must
// number its icons the same way.
constexpr int UnlockedIconId = 1;
constexpr int CompleteIconId = 2;

// Null gives 0, an item still in progress gives 1 and a complete one gives 2. The null test has to
// come first, since the next line reads the item.
int IconIdFor(const DecorationAreaItem* item) {
    if (!item) return LockedIconId;
    return item->isComplete ? CompleteIconId : UnlockedIconId;
}

} // namespace

void DecorationMapEntry::Describe(TypeBuilder<DecorationMapEntry>& type) {
    using Self = DecorationMapEntry;
    type.Field("lockedContainer", &Self::lockedContainer_)
        .Field("unlockedContainer", &Self::unlockedContainer_)
        .Field("uncompletedContainer", &Self::uncompletedContainer_)
        .Field("completedContainer", &Self::completedContainer_)
        .Field("areaNameLabel", &Self::areaNameLabel_)
        .Field("areaProgressBar", &Self::areaProgressBar_)
        .Field("areaThumbnail", &Self::areaThumbnail_)
        .Field("analyticsEventTrigger", &Self::analyticsEventTrigger_)
        .Operation("OnClick", &Self::OnClick);
}

void DecorationMapEntry::ShowArea(const DecorationAreaItemDescription& description,
                                  const DecorationAreaItem* item) {
    // Set only here, so a fresh card that goes through ShowComingSoon keeps an empty description.
    areaDescription_ = &description;
    SetAreaName(description.areaName);
    // An area without an icon for this state is no error: the thumbnail stays as it was, and the
    // name and state are still shown.
    if (const auto* const icon =
            description.FindComponentDescription<SpriteIconComponentDescription>(IconIdFor(item))) {
        icon->CreateIcon(areaThumbnail_->object());
    }
    ShowState(item);
}

void DecorationMapEntry::ShowComingSoon(const std::string& areaName,
                                        const AssetReference<Sprite>& thumbnail) {
    SetAreaName(areaName);
    if (thumbnail.isValid()) ImageExtensions::LoadSprite(*areaThumbnail_, thumbnail);
    ShowState(nullptr);
}

// The analytics name takes the string just as it was passed in, so events can be told apart by
// area.
void DecorationMapEntry::SetAreaName(const std::string& areaName) {
    areaNameLabel_->SetText(areaName);
    analyticsEventTrigger_->uiName = areaName;
}

// Two independent pairs are switched: locked or unlocked, and uncompleted or completed. A null
// item therefore turns on both the locked and the uncompleted container, with the bar at 0. An
// item at 0.4 turns on unlocked and uncompleted, with the bar at 0.4.
void DecorationMapEntry::ShowState(const DecorationAreaItem* item) {
    const bool isComplete = item && item->isComplete;
    lockedContainer_->SetActive(!item);
    unlockedContainer_->SetActive(item);
    uncompletedContainer_->SetActive(!isComplete);
    completedContainer_->SetActive(isComplete);
    areaProgressBar_->SetProgress(item ? item->progress() : 0);
}
