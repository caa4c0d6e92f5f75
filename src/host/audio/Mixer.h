#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "host/audio/Sound.h"
#include "host/core/Ambient.h"

class Speaker;

/// Names one playing of a sound. It is harmless to use one whose sound has ended.
enum class VoiceId : std::uint64_t { None };

struct VoiceSettings {
    float volume = 1;

    /// How fast the samples are read; above 0.
    float pitch = 1;
    bool loop = false;
    bool isPaused = false;
};

/// Sums what is playing and feeds it to the speaker. Every change of level is spread over a few
/// milliseconds, so that nothing clicks. Without a sound device it does nothing at all.
class Mixer : public Ambient<Mixer> {
public:
    /// Once this many voices sound, only loops are added: one more in such a din is not missed.
    static constexpr std::size_t CrowdedVoiceCount = 48;

    /// The speaker may be null.
    explicit Mixer(Speaker* speaker);
    ~Mixer();

    VoiceId Start(std::shared_ptr<const Sound> sound, const VoiceSettings& settings);
    void Change(VoiceId id, const VoiceSettings& settings);
    void Stop(VoiceId id);

    /// Holds every voice where it is.
    void SetPaused(bool isPaused);

    /// Lets go of the sounds that have ended, so that the speaker's thread never frees memory.
    void Update();

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const Sound> sound;
        VoiceSettings settings;

        /// In frames of the sound.
        double position = 0;
        float gain = 0;
        float targetGain = 0;
        int rampFramesLeft = 0;
        bool isStopping = false;
        bool isOver = false;

        void AddTo(std::span<float> samples, bool isMixerPaused);
        Vec2 NextFrame();
    };

    Voice* Find(VoiceId id);
    void Mix(std::span<float> samples);

    /// Null unless it opened.
    Speaker* speaker_ = nullptr;
    std::uint64_t startedCount_ = 0;

    /// Guards what follows. The main thread holds it only to change a voice or the list.
    std::mutex mutex_;
    std::vector<Voice> voices_;
    bool isPaused_ = false;
};
