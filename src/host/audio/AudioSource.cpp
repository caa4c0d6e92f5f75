/*
 * Drives one voice of the mixer and works out by frame time how far it has come. `Play` draws a
 * detune and notes the voice, settings, length and start time in `playing_`. From then on the
 * place is the noted position plus the time since, multiplied by the pitch. The setters store
 * their value and call `ApplySettings`, which brings the noted position up to date before the new
 * settings count.
 */
#include "host/audio/AudioSource.h"

#include "host/core/DataNode.h"
#include "host/core/FrameTime.h"
#include "host/core/HostLocal.h"
#include "host/core/Random.h"
#include "host/core/TypeBuilder.h"

namespace {

constexpr float LowestPitch = 1.0f / 16;
constexpr float HighestPitch = 16;

/// Apart from the game's generator, so that adding a sound cannot change what is dealt.
struct PitchGenerator : RandomGenerator {
    PitchGenerator() : RandomGenerator(1) {}
};
constinit HostLocal<PitchGenerator> pitchGenerator;

float DrawDetune(float variation) {
    // A variation of 0.1 gives a factor between 0.9 and 1.1. `Play` keeps the factor, so a later
    // change of pitch does not draw again.
    return 1 + pitchGenerator->RangeFloat(-variation, variation);
}

/// NaN gives `min`, so that it never reaches the mixer.
float Confine(float value, float min, float max) {
    return value > min ? std::min(value, max) : min;
}

} // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume_)
        .Field("pitch", &AudioSource::pitch_)
        .Field("pitchVariation", &AudioSource::pitchVariation)
        .Field("loop", &AudioSource::loop_)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Operation("Play", &AudioSource::Play)
        .Operation("PlayDetached", &AudioSource::PlayDetached)
        .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Confine(volume, 0, 1);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    ApplySettings();
}

void AudioSource::Play() {
    // The old sound ends even when no new one can start, for instance because `clip` is empty.
    Stop();
    if (!clip || !isActiveAndEnabled()) return;
    const float detune = DrawDetune(pitchVariation);
    const VoiceSettings settings = SettingsFor(detune);
    // The mixer may answer with `VoiceId::None`; the rest is noted all the same, and the source
    // counts as playing for the clip's length.
    playing_ = {.voice = Mixer::Get().Start(clip->sound(), settings),
                .settings = settings,
                .detune = detune,
                .length = clip->length(),
                .since = FrameTime::Get().unscaledTime()};
}

void AudioSource::Stop() {
    // Emptying the record sets its length to 0, so the source no longer counts as playing, and
    // stopping again does nothing.
    Mixer::Get().Stop(std::exchange(playing_, {}).voice);
}

void AudioSource::Pause() {
    ApplySettings(true);
}

void AudioSource::UnPause() {
    ApplySettings(false);
}

void AudioSource::PlayDetached() {
    if (!clip || !enabled()) return;
    VoiceSettings settings = SettingsFor(DrawDetune(pitchVariation));
    // The voice's id is not kept, so a loop could never be stopped.
    settings.loop = false;
    Mixer::Get().Start(clip->sound(), settings);
}

void AudioSource::Check() const {
    if (volume_ < 0 || volume_ > 1) throw ContentException("volume must be from 0 to 1");
    if (pitch_ <= 0) throw ContentException("pitch must be above 0");
    // Below 1, the drawn factor stays above 0.
    if (pitchVariation < 0 || pitchVariation >= 1)
        throw ContentException("pitchVariation must be at least 0 and below 1");
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

double AudioSource::position() const {
    const VoiceSettings& settings = playing_.settings;
    const double elapsed = settings.isPaused ? 0 : FrameTime::Get().unscaledTime() - playing_.since;
    const double position = playing_.position + elapsed * settings.pitch;
    // From 1.5 s, 2 s at pitch 1.25 lead to 4 s; in a loop of 3 s that is 1 s.
    return settings.loop ? std::fmod(position, playing_.length) : position;
}

bool AudioSource::HasSoundLeft() const {
    // The length is tested first, as `fmod` by 0 gives NaN. A loop stays below its length and so
    // never runs out.
    return playing_.length > 0 && position() < playing_.length;
}

VoiceSettings AudioSource::SettingsFor(float detune) const {
    // The limits apply after the detune, so the product is what stays between 1/16 and 16.
    return {Confine(volume_, 0, 1), Confine(pitch_ * detune, LowestPitch, HighestPitch), loop_};
}

void AudioSource::ApplySettings(bool isPaused) {
    // A sound that has run out stays so: turning `loop` on afterwards does not revive it.
    if (!HasSoundLeft()) return;
    // The order matters: `position` needs the old `since` and the old settings. After 2 s at pitch
    // 1, a change to pitch 2 must leave the place at 2 s; with the new settings stored first it
    // would jump to 4 s.
    playing_.position = position();
    playing_.since = FrameTime::Get().unscaledTime();
    playing_.settings = SettingsFor(playing_.detune);
    playing_.settings.isPaused = isPaused;
    Mixer::Get().Change(playing_.voice, playing_.settings);
}
