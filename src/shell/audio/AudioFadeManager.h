#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/core/Curve.h"
#include "host/scene/Component.h"

class AudioSource;

/// Runs the volume fades, at most one to a source, in game time. It outlives scenes.
class AudioFadeManager final : public Component {
public:
    /// Made on first use.
    static AudioFadeManager& instance();

    /// Drops that source's fade, without its callback.
    static void Remove(Ref<AudioSource> source);

    /// The curve gives a factor of `volume` over seconds, and the fade ends at its last key. False when it
    /// has none.
    bool TryBeginFade(Ref<AudioSource> source, const Curve& curve, float volume,
                      std::function<void()> onFadeEnded = {});

    std::size_t fadeCount() const { return fades_.size(); }

private:
    struct AudioFade {
        Ref<AudioSource> audioSource;
        Curve curve;
        float volume;
        std::function<void()> onEnded;
        float progression = 0;

        bool ended() const { return !audioSource || progression >= curve.endTime(); }
    };

    void OnUpdate() override;

    std::vector<AudioFade> fades_;
};
