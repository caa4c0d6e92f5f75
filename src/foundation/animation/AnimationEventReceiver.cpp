/*
 * Looks an incoming asset up among the entries and raises the bound event of the match; an asset
 * without an entry is ignored.
 */
#include "foundation/animation/AnimationEventReceiver.h"

#include "host/core/TypeBuilder.h"

void AnimationEventReceiver::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("eventAsset", &Entry::eventAsset).Field("evt", &Entry::evt);
}

void AnimationEventReceiver::Describe(TypeBuilder<AnimationEventReceiver>& type) {
    type.Field("entries", &AnimationEventReceiver::entries)
        .Operation("OnAnimationEvent", &AnimationEventReceiver::OnAnimationEvent);
}

void AnimationEventReceiver::OnAnimationEvent(Ref<AnimationEventAsset> eventAsset) {
    // The search stops at the first match, so a second entry with the same asset is never raised.
    const auto entry = std::ranges::find(entries, eventAsset, &Entry::eventAsset);
    if (entry != entries.end()) entry->evt.Raise();
}
