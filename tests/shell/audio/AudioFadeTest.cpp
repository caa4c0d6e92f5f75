/*
 * Plays fades on an AudioPlayer and checks both the volume they produce and which of them raise
 * FadeEndedEvent. The fixture spawns a player at volume 0.5 and counts the event in fadesEnded;
 * the tests start fades, move time on with RunFor and compare volume and count. Both tests also
 * ask the shared AudioFadeManager for its number of fades, which has to be back at zero.
 */
#include "host/audio/AudioSource.h"
#include "host/scene/SceneObject.h"
#include "shell/RegisterTypes.h"
#include "shell/audio/AudioFadeManager.h"
#include "shell/audio/AudioPlayer.h"
#include "support/HostTest.h"

namespace {

class AudioFadeTest : public HostTest {
protected:
    AudioFadeTest() : HostTest(RegisterShellTypes) {
        player =
            Spawn("components: {AudioSource: {}, AudioPlayer: {volume: 0.5}}")->GetComponent<AudioPlayer>();
        player->FadeEndedEvent.Subscribe(Lifetime::Endless(), [this] { ++fadesEnded; });
    }

    float volume() const { return player->audioSource->volume(); }

    const Curve rise = Curve::Linear(0, 0, 2, 1);
    Ref<AudioPlayer> player;
    int fadesEnded = 0;
};

TEST_F(AudioFadeTest, AFadeThatRunsItsCourseIsAnnouncedOnceAfterItsCallback) {
    std::vector<std::string> heard;
    player->FadeEndedEvent.Subscribe(Lifetime::Endless(), [&] { heard.push_back("event"); });
    player->StartFade(rise, [&] { heard.push_back("callback"); });

    RunFor(1);
    // Halfway through the two-second rise the curve is at 0.5, which times the player's own volume
    // of 0.5 gives 0.25.
    EXPECT_NEAR(volume(), 0.25f, 0.01f);
    EXPECT_EQ(fadesEnded, 0);

    RunFor(1.1);
    EXPECT_FLOAT_EQ(volume(), 0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"callback", "event"}));
    EXPECT_EQ(AudioFadeManager::instance().fadeCount(), 0u);

    RunFor(1);
    EXPECT_EQ(fadesEnded, 1);
}

TEST_F(AudioFadeTest, AFadeThatIsReplacedOrCutShortOrNeverBeginsIsNotAnnounced) {
    // The second fade takes the first one's place, so only it ends.
    player->StartFade(rise);
    RunFor(1);
    player->StartFade(rise);
    // Long enough for both fades: the first would be 3.1 s old by now, so had it kept running the
    // count would be 2.
    RunFor(2.1);
    EXPECT_EQ(fadesEnded, 1);

    // Without keys there is nothing to fade, and the stop comes at once.
    player->audioSource->SetLoop(true);
    player->Stop(Curve());
    EXPECT_FALSE(player->audioSource->loop());
    RunFrames();
    EXPECT_EQ(fadesEnded, 1);

    // A source that goes takes its fade along.
    player->StartFade(rise);
    player->audioSource->DestroyComponent();
    RunFor(2.1);
    EXPECT_EQ(fadesEnded, 1);
    EXPECT_EQ(AudioFadeManager::instance().fadeCount(), 0u);
}

} // namespace
