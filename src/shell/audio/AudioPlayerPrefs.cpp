/*
 * Keeps the switch for each audio type in a cache that the first read fills as a whole, and
 * applies a change to the players at once.
 */
#include <map>

#include "host/core/HostLocal.h"
#include "host/platform/Platform.h"
#include "host/platform/Preferences.h"
#include "shell/audio/AudioPlayer.h"

namespace {

/// Empty until it is first read.
constinit HostLocal<std::map<AudioType, bool>> prefsCache;

void BuildPrefsCache() {
    // A type without a stored value counts as on; of the stored values, only 1 does.
    for (const auto& [name, value] : NamesOf(AudioType{}).members())
        (*prefsCache)[static_cast<AudioType>(value)] =
            Platform::Get().preferences->GetInt(name).value_or(1) == 1;
}

} // namespace

bool AudioPlayer::GetPref(AudioType audioType) {
    if (prefsCache->empty()) BuildPrefsCache();
    return (*prefsCache)[audioType];
}

void AudioPlayer::SetPref(AudioType audioType, bool on) {
    Platform::Get().preferences->SetInt(EnumName(audioType), on ? 1 : 0);
    // An empty cache is left empty, since a single entry would keep `GetPref` from reading the
    // others.
    if (!prefsCache->empty()) (*prefsCache)[audioType] = on;
    for (const Ref<AudioPlayer>& player : players()) {
        if (player->audioType != audioType) continue;
        if (!on) {
            // Stops the source and not the player, whose `Stop` would also end the looping, so
            // that switching on can start the loop again.
            player->audioSource->Stop();
        } else if (player->isActiveAndEnabled() && player->audioSource->loop()) {
            player->StartWithFade();
        }
    }
}

void AudioPlayer::ResetPrefsCache() {
    prefsCache->clear();
}
