#pragma once

#include <functional>
#include <vector>

#include "host/audio/AudioSource.h"
#include "host/core/Curve.h"
#include "host/core/Event.h"
#include "shell/audio/AudioType.h"

class AudioSourceDescription;

struct PlayOptions {
    bool loop = false;
    float volume = 1;

    /// A factor of the volume, over seconds. Without keys there is no fade.
    Curve fadeIn;

    /// Applied to the source first.
    Ref<const AudioSourceDescription> description;
};

/// Plays through one `AudioSource`, as long as the player has not switched its type of sound off. A source
/// that loops plays whenever this becomes active; for any other, content binds `PlayOneShot`.
///
///     AudioSource: {clip: Sounds/UI/ButtonPress}
///     AudioPlayer: {audioType: WAV}
class AudioPlayer final : public Component {
public:
    static void Describe(TypeBuilder<AudioPlayer>& type);

    /// Those on active objects.
    static std::vector<Ref<AudioPlayer>> players();
    static void StopAll();

    /// Adds a player with a source of its own.
    static Ref<AudioPlayer> Create(SceneObject& target);
    static Ref<AudioPlayer> GetFreeAudioPlayer(const SceneObject& target);

    /// A looping sound is always taken on, since it starts by itself once it may.
    static bool CanPlay(Ref<SceneObject> target, AudioType audioType, bool loop);

    /// Plays on a free player of the target, or on a new one. Empty when `CanPlay` says no.
    static Ref<AudioPlayer> Play(Ref<SceneObject> target, Ref<AudioClip> clip, AudioType audioType,
                                 const PlayOptions& options = {});
    static void Play(Ref<SceneObject> target, AudioPlayer& player, Ref<AudioClip> clip, AudioType audioType,
                     const PlayOptions& options = {});

    /// The same, on a shared object that goes with the scene.
    static Ref<AudioPlayer> Play2D(Ref<AudioClip> clip, AudioType audioType = AudioType::WAV,
                                   const PlayOptions& options = {});

    /// Whether that type is switched on. The preferences are read once, until `ResetPrefsCache`.
    static bool GetPref(AudioType audioType);

    /// Off stops the sounds of that type; on starts its loops again.
    static void SetPref(AudioType audioType, bool on);
    static void ResetPrefsCache();

    AudioType audioType = AudioType::WAV;

    /// By default, the first on this object.
    Ref<AudioSource> audioSource;
    Curve fadeIn;

    /// What the fades are a factor of.
    float volume = 1;

    /// A fade that `StartFade` began has run to its end, after its own callback. One that is replaced, or
    /// whose source goes first, ends unannounced, and so does a curve without keys.
    Event<> FadeEndedEvent;

    void Play(Ref<AudioClip> clip, AudioType type, const PlayOptions& options = {});

    /// Plays the source's clip to its end, even if this object goes in the meantime.
    void PlayOneShot();

    /// Also ends the looping, which frees the player.
    void Stop();
    void Stop(const Curve& fadeOut);
    void Pause() { audioSource->Pause(); }
    void UnPause() { audioSource->UnPause(); }
    bool IsFree() const { return !audioSource->loop() && !audioSource->isPlaying(); }

    /// With a curve that has no keys, the callback is called at once.
    void StartFade(const Curve& curve, std::function<void()> onFadeEnded = {});

    void OnFieldsChanged() override;
    void Check() const override;

private:
    void OnEnable() override;
    void OnDestroy() override;

    void StartWithFade();
    Routine StartLoop();
};
