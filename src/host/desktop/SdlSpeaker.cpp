/*
 * Plays a feed of stereo float samples through SDL, choosing the audio driver itself. Open goes
 * through the drivers for which the environment or the file system shows some sign of life, and
 * keeps the first that yields a device. From then on SDL calls FillBuffer, which hands its buffer
 * to the stored feed, until Close ends both the device and the audio subsystem.
 */
#include "host/desktop/SdlSpeaker.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <SDL.h>
#include <unistd.h>

namespace {

/// About 12 ms: a tap is heard at once.
constexpr Uint16 BufferFrames = 512;

bool HasServerSocket(const char* name) {
    const char* const folder = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return folder && std::filesystem::exists(std::filesystem::path(folder) / name, ignored);
}

// ALSA names a playback device like pcmC0D0p; one for capture ends in c. A folder that cannot be
// read counts as no card.
bool HasPlaybackCard() {
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/dev/snd", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (name.starts_with("pcm") && name.ends_with('p') && access(entry->path().c_str(), W_OK) == 0)
            return true;
    }
    return false;
}

/// Left to itself SDL tries every driver, and those with nothing behind them stall or fill the terminal.
std::vector<std::string> PromisingDrivers() {
    if (const char* const chosen = std::getenv("SDL_AUDIODRIVER")) return {chosen};
    std::vector<std::string> drivers;
    if (std::getenv("PULSE_SERVER") || HasServerSocket("pulse/native")) drivers.emplace_back("pulseaudio");
    if (HasServerSocket("pipewire-0")) drivers.emplace_back("pipewire");
    if (HasPlaybackCard()) drivers.emplace_back("alsa");
    return drivers;
}

// Runs on SDL's audio thread. `size` is in bytes: 512 stereo frames come as 4096 and make a span
// of 1024 floats.
void FillBuffer(void* feed, Uint8* bytes, int size) {
    (*static_cast<Speaker::Feed*>(feed))({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

} // namespace

bool SdlSpeaker::Open(int sampleRate, Feed feed) {
    // The old device must go first, since its callback reads the `feed_` that is replaced next.
    Close();
    feed_ = std::move(feed);
    const SDL_AudioSpec wanted{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BufferFrames,
                               .callback = FillBuffer,
                               .userdata = &feed_};
    for (const std::string& driver : PromisingDrivers()) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) continue;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device_ != 0) {
            SDL_PauseAudioDevice(device_, 0);
            return true;
        }
        // SDL reads the driver hint when the subsystem starts, so it has to stop before the next
        // driver can be tried.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

void SdlSpeaker::Close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(std::exchange(device_, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
