#include "host/animation/clips/ClipPlayer.h"

#include "host/animation/clips/ClipPlayback.h"
#include "host/core/TypeBuilder.h"

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) {
    type.Base<ClipDriver>()
        .Field("clip", &ClipPlayer::clip)
        .Field("playOnEnable", &ClipPlayer::playOnEnable)
        .Field("startAt", &ClipPlayer::startAt)
        .Operation("Play", &ClipPlayer::Play)
        .Operation("Rewind", &ClipPlayer::Rewind)
        .Operation("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::Play() {
    if (!clip || !isActiveAndEnabled() || (isPlaying_ && boundClip_ == clip)) return;
    isPlaying_ = true;
    Rewind();
}

void ClipPlayer::Rewind() {
    if (!playback_ || boundClip_ != clip) {
        // Stopped meanwhile, so that it stays so if the clip does not fit the object.
        const bool wasPlaying = isPlaying_;
        Stop();
        playback_ = std::make_shared<ClipPlayback>(clip, object());
        boundClip_ = clip;
        isPlaying_ = wasPlaying;
    }
    const std::shared_ptr<ClipPlayback> playback = playback_;
    playback->Seek(startAt);
}

void ClipPlayer::Stop() {
    isPlaying_ = false;
    if (playback_) playback_->Interrupt();
}

void ClipPlayer::Check() const {
    if (startAt < 0 || startAt > 1) throw ContentException("startAt must be from 0 to 1");
    const ClipPlayback trial(clip, object());
}

void ClipPlayer::OnEnable() {
    ClipDriver::OnEnable();
    if (playOnEnable) Play();
}

void ClipPlayer::Advance(float seconds) {
    if (!isPlaying_) return;
    const std::shared_ptr<ClipPlayback> playback = playback_;
    // Decided first, so that an event at the end finds the clip over and can play it again.
    if (playback->EndsWithin(seconds)) isPlaying_ = false;
    playback->Advance(seconds);
}
