/*
 * Checks that a speaker refuses to open under an audio driver that does not exist, and under the
 * dummy driver keeps asking for samples.
 */
#include <atomic>

#include <gmock/gmock.h>

#include "host/desktop/SdlSpeaker.h"
#include "support/Eventually.h"
#include "support/ScopedVariable.h"

TEST(SdlSpeaker, PullsSamplesFromADeviceAndDeclinesWithoutOne) {
    // Atomic because SDL asks for samples on its own thread.
    std::atomic<int> pulls = 0;
    SdlSpeaker speaker;
    const auto feed = [&](std::span<float> samples) {
        std::ranges::fill(samples, 0.0f);
        ++pulls;
    };
    {
        const ScopedVariable driver("SDL_AUDIODRIVER", "missing");
        EXPECT_FALSE(speaker.Open(44100, feed));
    }
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    ASSERT_TRUE(speaker.Open(44100, feed));
    EXPECT_TRUE(Eventually([&] { return pulls > 1; }));
}
