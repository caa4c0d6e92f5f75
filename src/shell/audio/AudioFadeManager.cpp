/*
 * Moves the running volume fades on by the frame's delta and sets each source's volume from its
 * curve. A single manager, kept across scenes, holds them in one list. A new fade replaces the one
 * its source had, and a fade leaves the list once it reaches its curve's end or its source is
 * gone.
 */
#include "shell/audio/AudioFadeManager.h"

#include "host/audio/AudioSource.h"
#include "host/core/FrameTime.h"
#include "host/core/HostLocal.h"
#include "host/scene/SceneObject.h"

namespace {

constinit HostLocal<Ref<AudioFadeManager>> currentManager;

} // namespace

AudioFadeManager& AudioFadeManager::instance() {
    if (!*currentManager) {
        const Ref<SceneObject> object = SceneObject::Create("audioFadeManager");
        object->KeepAcrossScenes();
        *currentManager = object->AddComponent<AudioFadeManager>();
    }
    return **currentManager;
}

void AudioFadeManager::Remove(Ref<AudioSource> source) {
    // Reads the reference rather than calling `instance()`, so that removing a fade never makes a
    // manager.
    const Ref<AudioFadeManager> manager = *currentManager;
    if (manager)
        std::erase_if(manager->fades_, [&](const AudioFade& fade) { return fade.audioSource == source; });
}

bool AudioFadeManager::TryBeginFade(Ref<AudioSource> source, const Curve& curve, float volume,
                                    std::function<void()> onFadeEnded) {
    if (curve.isEmpty()) return false;
    Remove(source);
    fades_.push_back({source, curve, volume, std::move(onFadeEnded)});
    return true;
}

void AudioFadeManager::OnUpdate() {
    // The callbacks come last, as they may begin and remove fades.
    std::vector<std::function<void()>> callbacks;
    for (AudioFade& fade : fades_) {
        fade.progression += FrameTime::Get().delta();
        // `ended()` is also true without a source, so this fade is erased below and its callback
        // is not called.
        if (!fade.audioSource) continue;
        fade.audioSource->SetVolume(fade.curve.Evaluate(fade.progression) * fade.volume);
        if (fade.ended() && fade.onEnded) callbacks.push_back(std::move(fade.onEnded));
    }
    std::erase_if(fades_, [](const AudioFade& fade) { return fade.ended(); });
    for (const auto& callback : callbacks) callback();
}
