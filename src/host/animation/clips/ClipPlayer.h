#pragma once

#include <memory>

#include "host/animation/clips/ClipDriver.h"

class AnimationClip;
class ClipPlayback;

/// Plays one clip on its object, and stops when it is disabled.
class ClipPlayer final : public ClipDriver {
public:
    static void Describe(TypeBuilder<ClipPlayer>& type);

    Ref<AnimationClip> clip;
    bool playOnEnable = false;

    /// The fraction of the clip at which it begins, so that copies of one loop can be out of step.
    float startAt = 0;

    /// From the beginning, which shows at once; a clip that is playing just goes on. Does nothing unless the
    /// player is active and enabled.
    void Play();

    /// Shows the beginning, and plays on from there only if it was playing.
    void Rewind();

    /// Leaves everything as it is now.
    void Stop();

    bool isPlaying() const { return isPlaying_; }

    void Check() const override;

private:
    void OnEnable() override;
    void OnDisable() override { isPlaying_ = false; }
    void Advance(float seconds) override;

    Ref<AnimationClip> boundClip_;
    std::shared_ptr<ClipPlayback> playback_;
    bool isPlaying_ = false;
};
