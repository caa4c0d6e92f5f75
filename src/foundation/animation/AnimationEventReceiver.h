#pragma once

#include <vector>

#include "host/core/Asset.h"
#include "host/core/BoundEvent.h"
#include "host/scene/Component.h"

/// Holds nothing: it is the key by which a clip and a receiver mean the same event.
class AnimationEventAsset final : public Asset {};

/// Turns a clip's events into bound events, so that one clip can do something different in each template.
class AnimationEventReceiver final : public Component {
public:
    struct Entry {
        static void Describe(TypeBuilder<Entry>& type);

        Ref<AnimationEventAsset> eventAsset;
        BoundEvent<> evt;
    };

    static void Describe(TypeBuilder<AnimationEventReceiver>& type);

    std::vector<Entry> entries;

    /// Raises the event of the first entry with that asset, if there is one.
    void OnAnimationEvent(Ref<AnimationEventAsset> eventAsset);
};
