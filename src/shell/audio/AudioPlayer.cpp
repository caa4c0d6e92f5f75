/*
 * Plays clips through audio sources, subject to the preference for their type. The static calls
 * test the target, pick a free player or add one, and hand over to the member `Play`, which sets
 * up the source before it starts it. Fades run in `AudioFadeManager`, which changes the source's
 * volume frame by frame and calls back at the end. A loop that may not start yet keeps its
 * settings on the source, and `OnEnable` or `SetPref` starts it later.
 */
#include "shell/audio/AudioPlayer.h"

#include "host/core/DataNode.h"
#include "host/core/HostLocal.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/World.h"
#include "shell/audio/AudioFadeManager.h"
#include "shell/audio/AudioSourceDescription.h"

namespace {

constinit HostLocal<Ref<SceneObject>> defaultAudioSource;

} // namespace

void AudioPlayer::Describe(TypeBuilder<AudioPlayer>& type) {
    type.Field("audioType", &AudioPlayer::audioType)
        .Field("audioSource", &AudioPlayer::audioSource)
        .Field("fadeIn", &AudioPlayer::fadeIn)
        .Field("volume", &AudioPlayer::volume)
        .Operation("PlayOneShot", &AudioPlayer::PlayOneShot)
        .Operation("Stop", static_cast<void (AudioPlayer::*)()>(&AudioPlayer::Stop))
        .Operation("Pause", &AudioPlayer::Pause)
        .Operation("UnPause", &AudioPlayer::UnPause);
}

std::vector<Ref<AudioPlayer>> AudioPlayer::players() {
    return World::Get().FindAll<AudioPlayer>();
}

void AudioPlayer::StopAll() {
    for (const Ref<AudioPlayer>& player : players()) player->Stop();
}

Ref<AudioPlayer> AudioPlayer::Create(SceneObject& target) {
    const Ref<AudioSource> source = target.AddComponent<AudioSource>();
    const Ref<AudioPlayer> player = target.AddComponent<AudioPlayer>();
    player->audioSource = source;
    return player;
}

Ref<AudioPlayer> AudioPlayer::GetFreeAudioPlayer(const SceneObject& target) {
    for (const Ref<AudioPlayer>& player : target.GetComponents<AudioPlayer>()) {
        if (player->IsFree()) return player;
    }
    return {};
}

// A null target is refused even for a loop. With `WAV` switched off, a `WAV` sound that loops
// gives true and one that does not gives false.
bool AudioPlayer::CanPlay(Ref<SceneObject> target, AudioType audioType, bool loop) {
    return target && (loop || (target->activeInHierarchy() && GetPref(audioType)));
}

Ref<AudioPlayer> AudioPlayer::Play(Ref<SceneObject> target, Ref<AudioClip> clip, AudioType audioType,
                                   const PlayOptions& options) {
    if (!CanPlay(target, audioType, options.loop)) return {};
    Ref<AudioPlayer> player = GetFreeAudioPlayer(*target);
    if (!player) player = Create(*target);
    player->Play(clip, audioType, options);
    return player;
}

void AudioPlayer::Play(Ref<SceneObject> target, AudioPlayer& player, Ref<AudioClip> clip, AudioType audioType,
                       const PlayOptions& options) {
    if (CanPlay(target, audioType, options.loop)) player.Play(clip, audioType, options);
}

Ref<AudioPlayer> AudioPlayer::Play2D(Ref<AudioClip> clip, AudioType audioType, const PlayOptions& options) {
    // The shared object goes with its scene, so the reference is tested at each call and a new
    // object made when it is empty.
    if (!*defaultAudioSource) *defaultAudioSource = SceneObject::Create("DefaultAudioSource");
    return Play(*defaultAudioSource, clip, audioType, options);
}

void AudioPlayer::Play(Ref<AudioClip> clip, AudioType type, const PlayOptions& options) {
    // A fade that is left from the last sound would turn this one down, or stop it.
    AudioFadeManager::Remove(audioSource);
    if (options.description) options.description->Apply(*audioSource);
    fadeIn = options.fadeIn;
    audioType = type;
    volume = options.volume;
    audioSource->clip = clip;
    audioSource->SetLoop(options.loop);
    // With a fade-in the source starts silent, because the fade sets its first volume only when
    // the manager next updates.
    audioSource->SetVolume(fadeIn.isEmpty() ? volume : 0);
    if (isActiveAndEnabled() && GetPref(audioType)) StartWithFade();
}

void AudioPlayer::PlayOneShot() {
    if (enabled() && GetPref(audioType)) audioSource->PlayDetached();
}

void AudioPlayer::Stop() {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->SetLoop(false);
}

// A curve without keys stops the sound at once. The callback checks its reference, since the
// player may be gone when the fade ends.
void AudioPlayer::Stop(const Curve& fadeOut) {
    StartFade(fadeOut, [self = Ref(this)] {
        if (self) self->Stop();
    });
}

void AudioPlayer::StartFade(const Curve& curve, std::function<void()> onFadeEnded) {
    auto ended = [self = Ref(this), onFadeEnded] {
        if (onFadeEnded) onFadeEnded();
        if (self) self->FadeEndedEvent.Raise();
    };
    // The fade takes `volume` as it is now: with 0.5, a curve value of 0.4 sets the source to 0.2.
    // `ended` holds its own copy of the callback, so `onFadeEnded` can still be called here when
    // no fade began.
    if (!AudioFadeManager::instance().TryBeginFade(audioSource, curve, volume, std::move(ended)) &&
        onFadeEnded)
        onFadeEnded();
}

void AudioPlayer::OnFieldsChanged() {
    if (!audioSource) audioSource = object().GetComponent<AudioSource>();
}

void AudioPlayer::Check() const {
    if (!audioSource) throw ContentException("an AudioPlayer needs an audioSource, or one on its object");
}

void AudioPlayer::OnEnable() {
    if (audioSource && audioSource->loop()) StartRoutine(StartLoop());
}

void AudioPlayer::OnDestroy() {
    Stop();
    // The manager outlives the player, so a fade still running on this source is dropped here, and
    // its callback with it.
    AudioFadeManager::Remove(audioSource);
}

void AudioPlayer::StartWithFade() {
    audioSource->Play();
    if (!fadeIn.isEmpty()) StartFade(fadeIn);
}

Routine AudioPlayer::StartLoop() {
    // A source that comes after this in the hierarchy is not enabled yet.
    if (!audioSource->isActiveAndEnabled()) co_await NextFrame();
    // Tested again after the possible wait of a frame, in which the source may have gone, stopped
    // looping or had its type switched off.
    if (audioSource && audioSource->loop() && GetPref(audioType)) audioSource->Play();
}
