/*
 * Checks how AudioPlayer obeys the on/off switch of each audio type, for sounds started by Play
 * and for loops set up on a template. The switches live in the platform's preferences behind a
 * static cache, so the fixture writes the preference first and then resets the cache. The tests
 * then flip switches or wake objects and look at the AudioSource behind each player to see whether
 * it really plays.
 */
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/audio/Sound.h"
#include "host/platform/Preferences.h"
#include "host/scene/SceneObject.h"
#include "shell/RegisterTypes.h"
#include "shell/audio/AudioPlayer.h"
#include "support/HostTest.h"

namespace {

/// Two seconds of a quiet hum, and music switched off in the player's settings.
class AudioPlayerTest : public HostTest {
protected:
    AudioPlayerTest() : HostTest(RegisterShellTypes) {
        // The buffer holds two seconds, so one second takes 2 * SampleRate bytes.
        Bytes samples(2 * 2 * Sound::SampleRate, '\x01');
        auto hum = std::make_unique<AudioClip>();
        hum->LoadPayload(std::move(samples));
        clip = content.Add("Sounds/Hum", std::move(hum));
        platform.preferences->SetInt("MPEG", 0);
        // The cache outlives a single player, and without this reset a value read earlier could
        // hide the 0 just stored.
        AudioPlayer::ResetPrefsCache();
        target = Spawn("{}");
    }

    Ref<AudioClip> clip;
    Ref<SceneObject> target;
};

TEST_F(AudioPlayerTest, ASwitchedOffTypeRefusesOneShotsAndHoldsItsLoopsUntilItIsOnAgain) {
    EXPECT_FALSE(AudioPlayer::GetPref(AudioType::MPEG));
    EXPECT_TRUE(AudioPlayer::GetPref(AudioType::WAV)) << "A type with nothing stored is on";
    // A refused one-shot yields an empty reference, so callers have to test what Play returns.
    EXPECT_FALSE(AudioPlayer::Play(target, clip, AudioType::MPEG));

    const Ref<AudioPlayer> click = AudioPlayer::Play(target, clip, AudioType::WAV);
    ASSERT_TRUE(click);
    EXPECT_TRUE(click->audioSource->isPlaying());

    const PlayOptions music{.loop = true, .volume = 0.5f, .fadeIn = Curve::Linear(0, 0, 2, 1)};
    const Ref<AudioPlayer> tune = AudioPlayer::Play(target, clip, AudioType::MPEG, music);
    ASSERT_TRUE(tune) << "A loop is taken on, to start once it may";
    EXPECT_NE(tune, click) << "The click's player is busy";
    EXPECT_FALSE(tune->audioSource->isPlaying());

    AudioPlayer::SetPref(AudioType::MPEG, true);
    EXPECT_EQ(platform.preferences->GetInt("MPEG"), 1);
    EXPECT_TRUE(tune->audioSource->isPlaying());
    RunFor(1);
    // One second into the two-second curve: 0.5 of the way times the volume of 0.5 is 0.25. The
    // fade counts from the moment the type was switched on, not from the call to Play.
    EXPECT_NEAR(tune->audioSource->volume(), 0.25f, 0.02f) << "It fades in";
    RunFor(1.1);
    EXPECT_FLOAT_EQ(tune->audioSource->volume(), 0.5f);

    AudioPlayer::SetPref(AudioType::MPEG, false);
    EXPECT_FALSE(tune->audioSource->isPlaying());
    EXPECT_EQ(platform.preferences->GetInt("MPEG"), 0);

    // The switch is read from the settings again only after a reset.
    platform.preferences->SetInt("MPEG", 1);
    // Still the false that SetPref left in the cache, although the stored value is 1 by now.
    EXPECT_FALSE(AudioPlayer::GetPref(AudioType::MPEG));
    AudioPlayer::ResetPrefsCache();
    EXPECT_TRUE(AudioPlayer::GetPref(AudioType::MPEG));
}

TEST_F(AudioPlayerTest, ALoopOnATemplatePlaysWhenItsObjectWakesAndStopAllSilencesEveryPlayer) {
    const Ref<SceneObject> harbour = Spawn(R"(
children:
  - name: Waves
    active: false
    components: {AudioSource: {clip: Sounds/Hum, loop: true}, AudioPlayer: {audioType: WAV}}
  - name: Music
    active: false
    components: {AudioSource: {clip: Sounds/Hum, loop: true}, AudioPlayer: {audioType: MPEG}}
)");
    const Ref<AudioSource> waves = harbour->Find("Waves")->GetComponent<AudioSource>();
    const Ref<AudioSource> music = harbour->Find("Music")->GetComponent<AudioSource>();
    // Both objects start out inactive, so no call to Play is involved: waking them is what starts
    // the loop, and the type's switch is obeyed on this path too.
    harbour->Find("Waves")->SetActive(true);
    harbour->Find("Music")->SetActive(true);
    RunFrames();
    EXPECT_TRUE(waves->isPlaying());
    EXPECT_FALSE(music->isPlaying()) << "Music is off";

    AudioPlayer::StopAll();
    EXPECT_FALSE(waves->isPlaying());
    EXPECT_FALSE(waves->loop()) << "Stopped for good, not only for now";
}

} // namespace
