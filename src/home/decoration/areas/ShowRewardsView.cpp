/*
 * Reveals rewards one after another. The first Next raises the start event, the template's
 * animation then calls ShowRewards, and that builds the entries and starts the Reveal routine;
 * from then on Next closes the view. If the routine is cut short, OnEnable starts it again from
 * the first entry.
 */
#include "home/decoration/areas/ShowRewardsView.h"

#include "foundation/services/ServiceLocatorExtensions.h"
#include "host/core/TypeBuilder.h"
#include "host/ui/layout/Layout.h"
#include "shell/widgets/UITagPath.h"

void ShowRewardsView::Describe(TypeBuilder<ShowRewardsView>& type) {
    using Self = ShowRewardsView;
    type.Base<View>()
        .Field("rewardsContainer", &Self::rewardsContainer_)
        .Field("rewardWrapperPrefab", &Self::rewardWrapperPrefab_)
        .Field("rewardsAnimationStartEvent", &Self::rewardsAnimationStartEvent_)
        .Field("rewardsAnimationFinishedEvent", &Self::rewardsAnimationFinishedEvent_)
        .Operation("Next", &Self::Next)
        .Operation("ShowRewards", &Self::ShowRewards);
}

void ShowRewardsView::Next() {
    if (shownRewards_) {
        Close();
    } else {
        rewardsAnimationStartEvent_.Raise();
    }
}

void ShowRewardsView::ShowRewards() {
    // A repeated call would otherwise add each reward's entry a second time.
    if (std::exchange(shownRewards_, true)) return;
    for (const auto& reward : rewards) rewardEntries_.push_back(CreateEntry(*reward));
    // Entries need their final places now, since Reveal prepares their paths from them.
    Layout::Rebuild(*rewardsContainer_);
    StartRoutine(Reveal());
}

void ShowRewardsView::OnEnable() {
    View::OnEnable();
    // Another overlay has hidden this one, and that stopped the routine.
    if (isRevealing_) StartRoutine(Reveal());
}

Ref<UITagPathBase> ShowRewardsView::CreateEntry(const Reward& reward) const {
    // Kept inactive until autoPlayOnEnable is off and the icon is in, or the entry could play its
    // path too early.
    const Ref<UITagPathBase> entry = ServiceLocatorExtensions::Instantiate<UITagPathBase>(
        serviceLocator(), *rewardWrapperPrefab_, rewardsContainer_, {.keepInactive = true});
    entry->autoPlayOnEnable = false;
    reward.CreateIcon(entry->object());
    entry->object().SetActive(true);
    return entry;
}

Routine ShowRewardsView::Reveal() {
    isRevealing_ = true;
    // Each path ends where the row has just put its entry.
    for (const Ref<UITagPathBase>& entry : rewardEntries_) {
        entry->Prepare();
        // Out of the layout, an entry can be hidden or moved without shifting the others.
        entry->SetIgnoreLayout(true);
        entry->object().SetActive(false);
    }
    for (const Ref<UITagPathBase>& entry : rewardEntries_) {
        entry->object().SetActive(true);
        entry->Run();
        const Tween flight = entry->tween();
        // With three rewards, the second sets off only when the first has landed.
        co_await flight;
    }
    for (const Ref<UITagPathBase>& entry : rewardEntries_) entry->SetIgnoreLayout(false);
    isRevealing_ = false;
    rewardsAnimationFinishedEvent_.Raise();
}
