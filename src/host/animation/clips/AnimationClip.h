#pragma once

#include <memory>
#include <vector>

#include "host/animation/clips/ClipTrack.h"
#include "host/core/Asset.h"

/// A call that a clip makes as it passes a moment.
struct ClipEvent {
    float time = 0;

    // The names of the object and of the operation, and where they were written.
    DataNode target;
    DataNode call;

    /// Null when none is given.
    std::shared_ptr<void> argument;
};

/// Keyed changes and calls for an object and those below it. docs/content.md shows how one is written.
class AnimationClip final : public Asset {
public:
    struct Timeline {
        /// In seconds.
        float length = 0;
        bool loop = false;
        std::vector<ClipTrack> tracks;

        /// In order of time.
        std::vector<ClipEvent> events;
    };

    /// Shared with whatever plays it, since an event may unload the clip.
    const std::shared_ptr<const Timeline>& timeline() const { return timeline_; }

    void Load(const DataNode& data, AssetResolver& assets) override;

private:
    std::shared_ptr<const Timeline> timeline_ = std::make_shared<const Timeline>();
};
