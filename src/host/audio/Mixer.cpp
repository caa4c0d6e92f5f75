/*
 * Mixes the active voices into the buffers that the speaker asks for. `Start`, `Change`, `Stop`
 * and `SetPaused` only alter the list or its flags under the mutex; `Mix` acts on them when the
 * next buffer is filled. A stopped voice first fades out, then marks itself as over, and `Update`
 * removes it later. Positions count frames of the sound, and a voice not yet over keeps its own
 * below the frame count.
 */
#include "host/audio/Mixer.h"

#include <algorithm>

#include "host/platform/Speaker.h"

namespace {

// 176 frames, about 4 ms.
constexpr int RampFrames = Sound::SampleRate / 250;

/// Leaves all but the loudest samples alone, and bends those so that they never pass full scale.
float Limit(float sample) {
    constexpr float Knee = 0.75f;
    const float excess = std::abs(sample) - Knee;
    if (excess <= 0) return sample;
    // The curve leaves the knee without a corner and flattens towards 1: a sample of 1.25 comes
    // out at about 0.99.
    return std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

} // namespace

Mixer::Mixer(Speaker* speaker) {
    voices_.reserve(CrowdedVoiceCount);
    if (speaker && speaker->Open(Sound::SampleRate, [this](std::span<float> samples) { Mix(samples); }))
        speaker_ = speaker;
}

Mixer::~Mixer() {
    // The speaker's callback uses this object, so it is closed before the members go.
    if (speaker_) speaker_->Close();
}

VoiceId Mixer::Start(std::shared_ptr<const Sound> sound, const VoiceSettings& settings) {
    if (!speaker_ || !sound || sound->frameCount() == 0) return VoiceId::None;
    const std::lock_guard lock(mutex_);
    if (voices_.size() >= CrowdedVoiceCount && !settings.loop) return VoiceId::None;
    // Counting up first makes the first id 1, so `None`, which is 0, never matches a voice.
    voices_.push_back({VoiceId{++startedCount_}, std::move(sound), settings});
    return voices_.back().id;
}

void Mixer::Change(VoiceId id, const VoiceSettings& settings) {
    const std::lock_guard lock(mutex_);
    if (Voice* const voice = Find(id)) voice->settings = settings;
}

void Mixer::Stop(VoiceId id) {
    const std::lock_guard lock(mutex_);
    if (Voice* const voice = Find(id)) voice->isStopping = true;
}

void Mixer::SetPaused(bool isPaused) {
    const std::lock_guard lock(mutex_);
    isPaused_ = isPaused;
}

void Mixer::Update() {
    // This can wait for another frame, and the frame should not wait for the speaker.
    if (const std::unique_lock lock(mutex_, std::try_to_lock); lock)
        std::erase_if(voices_, [](const Voice& voice) { return voice.isOver; });
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    const auto found = std::ranges::find(voices_, id, &Voice::id);
    return found == voices_.end() ? nullptr : &*found;
}

void Mixer::Mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    {
        const std::lock_guard lock(mutex_);
        for (Voice& voice : voices_) voice.AddTo(samples, isPaused_);
    }
    // Done without the lock, since only the buffer is touched.
    for (float& sample : samples) sample = Limit(sample);
}

void Mixer::Voice::AddTo(std::span<float> samples, bool isMixerPaused) {
    const bool isHalting = isStopping || settings.isPaused || isMixerPaused;
    const float wanted = isHalting ? 0 : settings.volume;
    // A new target restarts the ramp from the present gain, so a change in the middle of a fade
    // makes no jump. A new voice begins at gain 0 and fades in.
    if (std::exchange(targetGain, wanted) != wanted) rampFramesLeft = RampFrames;

    for (std::size_t i = 0; i + 1 < samples.size() && !isOver; i += 2) {
        if (rampFramesLeft > 0) {
            // Dividing by the frames left gives even steps that end on the target: from 0 to 0.88,
            // each of the 176 adds 0.005.
            gain += (targetGain - gain) / static_cast<float>(rampFramesLeft--);
        } else if (isHalting) {
            // Silence is reached. A stopped voice is over; a paused one returns with its position
            // kept and can go on from there.
            isOver = isStopping;
            return;
        }
        const Vec2 frame = NextFrame() * gain;
        samples[i] += frame.x;
        samples[i + 1] += frame.y;
    }
}

Vec2 Mixer::Voice::NextFrame() {
    const std::size_t count = sound->frameCount();
    const auto index = static_cast<std::size_t>(position);
    // The last frame blends into the first in a loop, and into itself otherwise. At position
    // 10.25, a quarter comes from frame 11.
    const std::size_t next = index + 1 < count ? index + 1 : settings.loop ? 0 : index;
    Vec2 frame = Lerp(sound->Frame(index), sound->Frame(next), static_cast<float>(position - index));

    position += settings.pitch;
    if (!settings.loop) {
        // A sound may have been cut off in mid-wave.
        frame *= Clamp01(static_cast<float>(count - position) / RampFrames);
        isOver = position >= count;
    } else if (position >= count) {
        // One step can pass a very short sound more than once: with 4 frames, position 13 becomes
        // 1.
        position = std::fmod(position, count);
    }
    return frame;
}
