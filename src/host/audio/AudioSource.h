#pragma once

#include "host/audio/AudioClip.h"
#include "host/audio/Mixer.h"
#include "host/core/Enum.h"
#include "host/scene/Component.h"

enum class RolloffMode { Logarithmic, Linear };
ENUM_NAMES(RolloffMode, Logarithmic, Linear)

/// Plays one clip at a time, and stops when it is disabled.
///
/// It keeps its place by unscaled frame time and never asks the mixer, so the game behaves the same with
/// and without a sound device.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// What the next `Play` plays.
    Ref<AudioClip> clip;
    bool playOnEnable = false;

    /// Each playing is up to this fraction higher or lower, so that a repeated sound does not tire the ear.
    float pitchVariation = 0;

    // How the sound would fall off with distance. Everything here is on one screen, equally near to the
    // player, so these do not change what is heard.
    float spatialBlend = 0;
    float minDistance = 10;
    float maxDistance = 80;
    RolloffMode rolloffMode = RolloffMode::Linear;

    /// From 0 to 1.
    float volume() const { return volume_; }
    void SetVolume(float volume);

    /// 2 is twice as fast and an octave higher.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);

    bool loop() const { return loop_; }
    void SetLoop(bool loop);

    /// From the beginning. Does nothing unless the source is active and enabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    /// False while paused.
    bool isPlaying() const { return !playing_.settings.isPaused && HasSoundLeft(); }

    /// Plays the clip once, over whatever else is playing and to its end whatever becomes of this object:
    /// for the click of a button that closes its own view. `Stop` and `isPlaying` know nothing of it.
    void PlayDetached();

    void OnFieldsChanged() override { ApplySettings(); }
    void Check() const override;

private:
    struct Playing {
        VoiceId voice = VoiceId::None;
        VoiceSettings settings;
        float detune = 1;

        // In seconds: how long the clip is, and how far it had come at the unscaled time `since`.
        double length = 0;
        double position = 0;
        double since = 0;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    double position() const;
    bool HasSoundLeft() const;
    VoiceSettings SettingsFor(float detune) const;
    void ApplySettings() { ApplySettings(playing_.settings.isPaused); }
    void ApplySettings(bool isPaused);

    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    Playing playing_;
};
