/*
 * Synthesises short sounds from YAML recipes and measures the samples. Track keeps one channel and
 * answers for a tenth of a second at a time, so the recipes are laid out in steps of 0.1.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "pack/Yaml.h"
#include "pack/media/SoundRecipe.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr int Rate = 44100;

/// One channel of a synthesised sound.
struct Track {
    // Samples are 16 bits wide and the channels alternate: channel 1 of 2 starts at byte 2 and
    // moves on by 4. The count given must match the recipe's.
    explicit Track(std::string_view yaml, int channel = 0, int channels = 1) {
        const Bytes bytes = SynthesiseSound(ParseYaml(yaml, "Sound.yaml"));
        for (std::size_t i = channel * 2; i < bytes.size(); i += channels * 2) {
            std::memcpy(&samples.emplace_back(), &bytes[i], 2);
        }
    }

    /// A tenth of a second.
    std::span<const std::int16_t> Tenth(int index) const {
        return std::span(samples).subspan(index * Rate / 10, Rate / 10);
    }

    // The highest positive sample, as a share of full scale.
    double Level(int tenth) const { return std::ranges::max(Tenth(tenth)) / 32767.0; }

    int Hertz(int tenth) const {
        const auto part = Tenth(tenth);
        int rises = 0;
        // Counts the steps from below zero to zero or above, once per wave. Silence gives 0, and
        // the result moves in steps of 10.
        for (std::size_t i = 1; i < part.size(); ++i) rises += part[i - 1] < 0 && part[i] >= 0;
        return rises * 10;
    }

    std::vector<std::int16_t> samples;
};

TEST(SoundRecipe, NotesSoundAtTheirStepsFromEachStart) {
    const Track track(R"(
sox:
  layers: [{play: 'synth 0.1 sine {note*2}', notes: A4 - | Eb5, step: 0.1, at: [0, 0.4]}]
  peak: -6)");
    ASSERT_EQ(track.samples.size(), 7u * Rate / 10);
    // A4 is 440, doubled by the recipe. The phrase lasts three steps and starts at 0 and 0.4,
    // which leaves the fourth tenth silent.
    const int expected[] = {880, 0, 1245, 0, 880, 0, 1245};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(track.Hertz(i), expected[i], 15) << i;
    // -6 dB is about half of full scale.
    EXPECT_NEAR(track.Level(0), 0.5, 0.01);
}

TEST(SoundRecipe, LayersKeepTheirLevelsAndSidesThroughEffects) {
    constexpr std::string_view Yaml = R"(
channels: 2
sox:
  layers:
    - {play: synth 0.1 sine 500, pan: -1}
    - {play: synth 0.1 sine 500, pan: 1, at: 0.1, gain: -20}
  effects: reverse
  peak: 0)";
    const Track left(Yaml, 0, 2), right(Yaml, 1, 2);
    // Reversing swaps the two tenths. The peak is set for both sides together: raising each by
    // itself would lift the right from 0.1 (-20 dB) to 1.
    EXPECT_NEAR(left.Level(0), 0, 0.01);
    EXPECT_NEAR(left.Level(1), 1, 0.01);
    EXPECT_NEAR(right.Level(0), 0.1, 0.01);
}

TEST(SoundRecipe, ALoopsTailIsHeardAtItsStart) {
    const Track track("sox: {layers: [{play: synth 0.2 sine 500, at: 0.2}], length: 0.3, loop: true}");
    ASSERT_EQ(track.samples.size(), 3u * Rate / 10);
    // The layer runs from 0.2 to 0.4, and the part beyond 0.3 is folded back onto the first tenth.
    EXPECT_GT(track.Level(0), 0.5);
    EXPECT_EQ(track.Level(1), 0);
}

TEST(SoundRecipe, MistakesSayWhatWasExpected) {
    const std::pair<std::string, std::string> cases[] = {
        {"layers: []", "silent"},
        {"layers: [synth sine 440]", "less than 180 seconds"},
        {"layers: [out.wav synth 1]", "begin with \"synth\""},
        {"layers: [{play: synth 1, notes: H2, step: 1}]", "a note such as"},
        {"layers: [{play: 'synth 1 sine {note+1}', notes: C4, step: 1}]", "a multiple"},
        {"layers: [{play: synth 1, at: -1}]", "from 0 to 180"},
        {"layers: [synth 1], effects: revreb 30", "effects that SoX takes"},
        {"layers: [synth 1], loop: true", "\"length\""},
    };
    for (const auto& [recipe, expected] : cases) {
        // The named capture gives the lambda an ordinary reference in place of the structured
        // binding.
        EXPECT_THAT([&recipe = recipe] { Track("sox: {" + recipe + "}"); },
                    ThrowsMessage<ContentException>(HasSubstr(expected)))
            << recipe;
    }
}

} // namespace
