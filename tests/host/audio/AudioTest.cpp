/*
 * Checks the mixer by pulling samples by hand, as a sound device would, and judging the levels
 * heard. The fixture puts a speaker of its own into the platform, so sound moves on when a test
 * calls Listen, while RunFrames moves the host. One test pulls from a second thread instead. The
 * last test does without that speaker and follows how far a source has played by frame time.
 */
#include <atomic>
#include <thread>

#include "host/audio/AudioSource.h"
#include "host/core/FrameTime.h"
#include "host/platform/Speaker.h"
#include "support/HostTest.h"

namespace {

class PulledSpeaker final : public Speaker {
public:
    bool Open(int, Feed given) override {
        feed = std::move(given);
        return true;
    }
    void Close() override { feed = nullptr; }

    Feed feed;
};

/// A clip that holds one level in each channel: every step in what is heard then comes from the mixer.
std::unique_ptr<AudioClip> LevelClip(double seconds, const std::vector<float>& levels) {
    Bytes samples;
    for (int frame = 0; frame < seconds * Sound::SampleRate; ++frame) {
        for (const float level : levels) {
            // Sixteen bits, low byte first, with the channels in turn. A level of 0.2 gives 6553,
            // stored as 153 and 25, since 25 * 256 + 153 = 6553.
            const int sample = RoundToInt(level * 32767);
            samples += {static_cast<char>(sample & 255), static_cast<char>(sample >> 8)};
        }
    }
    auto clip = std::make_unique<AudioClip>();
    clip->channels = static_cast<int>(levels.size());
    clip->LoadPayload(std::move(samples));
    return clip;
}

class Audio : public HostTest {
protected:
    Audio() {
        // The speaker is swapped while the host is stopped, and the restart opens the new one. The
        // raw pointer stays good for as long as the platform owns the speaker.
        StopHost();
        auto owned = std::make_unique<PulledSpeaker>();
        speaker = owned.get();
        platform.speaker = std::move(owned);
        RestartHost();
    }

    Ref<AudioSource> Source(AudioClip& clip) {
        const Ref<AudioSource> source = SceneObject::Create("Source")->AddComponent<AudioSource>();
        source->clip = &clip;
        return source;
    }

    /// Gives the last frame heard, and fails on a click or on a sample past full scale.
    Vec2 Listen(double seconds = 0.02) {
        // The cast comes before the doubling, so the count is even and holds whole frames of left
        // and right.
        std::vector<float> samples(2 * static_cast<std::size_t>(seconds * Sound::SampleRate));
        speaker->feed(samples);
        float largestStep = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // What was heard last carries over from the previous call, so a jump between two pulls
            // counts too. With steps under 0.02, a change of 0.5 has to be spread over more than
            // 25 frames.
            largestStep = std::max(largestStep, std::abs(samples[i] - heard_[i % 2]));
            heard_[i % 2] = samples[i];
        }
        EXPECT_LT(largestStep, 0.02f);
        EXPECT_LE(std::ranges::max(samples), 1);
        return heard_;
    }

    PulledSpeaker* speaker = nullptr;

private:
    Vec2 heard_{};
};

constexpr float Near = 0.001f;

TEST_F(Audio, SourcesAreSummedAndNoChangeClicks) {
    const auto mono = LevelClip(1, {0.5f}), stereo = LevelClip(1, {0.2f, -0.3f});
    const Ref<AudioSource> first = Source(*mono), second = Source(*stereo);
    first->Play();
    second->Play();
    const Vec2 both = Listen();
    // The mono clip goes to both sides: 0.5 + 0.2 on the left, 0.5 - 0.3 on the right.
    EXPECT_NEAR(both.x, 0.7f, Near);
    EXPECT_NEAR(both.y, 0.2f, Near);

    first->SetVolume(0.2f);
    second->Pause();
    // This is 0.2 * 0.5 from the first source, with the second one paused.
    EXPECT_NEAR(Listen().x, 0.1f, Near);
    second->UnPause();
    second->Play();
    first->SetEnabled(false);
    EXPECT_NEAR(Listen().x, 0.2f, Near);

    for (int i = 0; i < 4; ++i) Source(*mono)->Play();
    // Four more at 0.5 and the stereo 0.2 would add up to 2.2, which has to be held at full scale.
    EXPECT_GT(Listen().x, 0.95f);
    EXPECT_EQ(Listen(1.1).x, 0);
}

TEST_F(Audio, PitchSetsTheLengthAndTheAppsPauseHoldsTheSound) {
    const auto clip = LevelClip(1, {0.5f});
    const Ref<AudioSource> source = Source(*clip);
    source->SetPitch(2);
    source->Play();
    // At pitch 2 the one-second clip lasts 0.5 seconds. 0.4 and 0.08 make 0.48, which still
    // sounds; another 0.03 passes the end. The second pulled during the pause does not count.
    EXPECT_NEAR(Listen(0.4).x, 0.5f, Near);
    Send({.kind = InputEvent::Kind::Pause});
    EXPECT_EQ(Listen(1).x, 0);
    Send({.kind = InputEvent::Kind::Resume});
    EXPECT_NEAR(Listen(0.08).x, 0.5f, Near);
    EXPECT_EQ(Listen(0.03).x, 0);
}

TEST_F(Audio, ADetachedSoundOutlivesItsObjectAndItsClipWhichIsThenFreed) {
    auto clip = LevelClip(0.1, {0.5f});
    const std::weak_ptr<const Sound> samples = clip->sound();
    const Ref<AudioSource> source = Source(*clip);
    source->SetLoop(true);
    source->Play();
    source->PlayDetached();
    source->object().DestroyImmediately();
    // The looping source and the clip are gone now, and just the detached sound still needs the
    // samples. It ends after 0.1 seconds, although the source was set to loop.
    clip.reset();
    RunFrames();
    EXPECT_NEAR(Listen(0.08).x, 0.5f, Near);
    EXPECT_EQ(Listen(0.03).x, 0);
    RunFrames();
    EXPECT_TRUE(samples.expired());
}

TEST_F(Audio, ClipsComeAndGoWhileTheSpeakerPullsFromItsOwnThread) {
    std::atomic<int> pulls = 0;
    std::weak_ptr<const Sound> samples;
    {
        // The jthread asks for a stop and joins at the end of the block, so the pull made by hand
        // afterwards does not overlap with these.
        const std::jthread device([&](std::stop_token stop) {
            for (std::array<float, 128> buffer; !stop.stop_requested(); ++pulls) {
                speaker->feed(buffer);
                std::this_thread::yield();
            }
        });
        // Goes on until both counts reach 200, so a slow device thread still gets its pulls in.
        for (int i = 0; i < 200 || pulls < 200; ++i) {
            const auto clip = LevelClip(0.002, {0.01f});
            const Ref<AudioSource> source = Source(*clip);
            source->SetLoop(true);
            source->Play();
            source->SetPitch(1.5f);
            // The source loops, so its sound would not end if the object stayed.
            source->object().Destroy();
            samples = clip->sound();
            RunFrames();
        }
    }
    std::array<float, 1024> rest;
    speaker->feed(rest);
    RunFrames();
    EXPECT_TRUE(samples.expired());
}

using SilentAudio = HostTest;

TEST_F(SilentAudio, ASourceKeepsItsPlaceByUnscaledTime) {
    content.Add("Tone", LevelClip(1, {0.5f}));
    FrameTime::Get().SetScale(0);
    const Ref<AudioSource> source =
        Spawn("components: {AudioSource: {clip: Tone, playOnEnable: true}}")->GetComponent<AudioSource>();
    // Half the clip is played, the pause adds nothing, and 0.2 seconds at pitch 2 bring it to 0.9.
    // The next 0.1 would reach 1.1, past the end.
    RunFor(0.5);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    RunFor(2);
    source->UnPause();
    source->SetPitch(2);
    RunFor(0.2);
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.1);
    source->SetLoop(true);
    EXPECT_FALSE(source->isPlaying()) << "what has ended is not revived";

    source->Play();
    // 1.25 seconds at pitch 2 make 2.5 rounds, which leaves the clip halfway. With looping off,
    // 0.2 seconds bring it to 0.9 and 0.1 more take it past the end.
    RunFor(1.25);
    source->SetLoop(false);
    RunFor(0.2);
    EXPECT_TRUE(source->isPlaying()) << "the last loop plays out";
    RunFor(0.1);
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
