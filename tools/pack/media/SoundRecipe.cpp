/*
 * Turns a sound's recipe into 16-bit samples. Each layer becomes a pattern of SoX chains, which
 * Mix synthesises as single-channel voices and adds into one interleaved float buffer at their
 * times and gains. Effects, length and peak then work on the whole mix, in that order. Until
 * Encode the samples are floats that may pass full scale, so the last Normalise has to come right
 * before it.
 */
#include "pack/media/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include <fmt/format.h>

#include "pack/media/Sox.h"
#include "pack/media/Words.h"

namespace {

using Sox::Samples;

constexpr double DefaultPeak = -3;

/// SoX clips at full scale, so effects get a mix that is this many decibels quieter.
constexpr double Headroom = -18;

double NumberIn(const DataNode& node, double least, double most) {
    const double number = node.AsNumber();
    if (number < least || number > most)
        node.FailExpecting(fmt::format("a number from {} to {}", least, most));
    return number;
}

// The range applies only to a number that is given; the fallback is not checked.
double NumberOr(const DataNode& map, std::string_view key, double fallback, double least, double most) {
    const DataNode* const node = map.Find(key);
    return node ? NumberIn(*node, least, most) : fallback;
}

double SecondsIn(const DataNode& node) {
    return NumberIn(node, 0, Sox::LongestSeconds);
}

// Counts frames, not samples, so callers multiply by the number of channels. Half a second is
// 22,050 frames.
std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Sox::SampleRate));
}

// 0 dB gives 1, -20 dB gives 0.1.
float Amplitude(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

/// "A4" is 440 Hz; "F#3" and "Bb5" are notes too.
double FrequencyOf(std::string_view note, const DataNode& where) {
    // A letter's position is its distance from C in semitones, with spaces for the black keys: C
    // is 0, E 4, F 5, A 9.
    constexpr std::string_view Octave = "C D EF G A B";
    const std::size_t letter = Octave.find(note.front());
    // Another middle character leaves this 0, and the length check below then rejects the
    // three-character note.
    const int accidental = note.size() != 3 ? 0 : note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    if (letter == Octave.npos || note.size() != (accidental ? 3 : 2) || note.back() < '0' ||
        note.back() > '9') {
        where.Fail(fmt::format("expected a note such as C5, F#4 or Bb3, found \"{}\"", note));
    }
    // Counts semitones from A4. C5 gives 0 - 9 + 12 = 3, about 523.25 Hz; Bb3 gives 11 - 9 - 1 -
    // 12 = -11, about 233.08 Hz.
    const int semitones = static_cast<int>(letter - Octave.find('A')) + accidental + 12 * (note.back() - '4');
    return 440 * std::pow(2, semitones / 12.0);
}

/// Puts the frequency in place of each "{note}", and a multiple of it for "{note*2.76}".
std::string ChainFor(const DataNode& play, double frequency) {
    constexpr std::string_view Opening = "{note";
    std::string chain = play.AsText();
    for (std::size_t open; (open = chain.find(Opening)) != chain.npos;) {
        const std::size_t inside = open + Opening.size(), close = chain.find('}', open);
        if (close == chain.npos || (close > inside && chain[inside] != '*')) {
            play.Fail("expected {note}, or a multiple such as {note*2}");
        }
        // A copy of `play`, so that a factor that is no number fails at the line of the chain.
        DataNode factor = play;
        factor.text = close > inside ? chain.substr(inside + 1, close - inside - 1) : "1";
        // With A4, "{note*2}" becomes "880.000". The number holds no "{note", so the loop comes to
        // an end.
        chain.replace(open, close + 1 - open, fmt::format("{:.3f}", frequency * factor.AsNumber()));
    }
    return chain;
}

/// One sounding of a layer's chain.
struct Strike {
    double time;
    std::string chain;
};

// Without `notes` the chain sounds once, as written. With "C4 - | E4+G4" and a step of 0.25, C4
// sounds at 0 and both E4 and G4 at 0.5: the rest takes a step, the bar line none.
std::vector<Strike> PatternOf(const DataNode& layer) {
    const DataNode& play = layer.Require("play");
    const DataNode* const notes = layer.Find("notes");
    if (!notes) return {{0, play.AsText()}};

    // A second word of any kind, even a rest or a bar line, makes `step` required.
    const double step = WordsOf(notes->AsText()).size() > 1 ? SecondsIn(layer.Require("step")) : 0;
    std::vector<Strike> pattern;
    int index = 0;
    for (std::string chord : WordsOf(notes->AsText())) {
        if (chord == "|") continue;
        const double time = step * index++;
        if (chord == "-") continue;
        std::ranges::replace(chord, '+', ' ');
        for (const std::string& note : WordsOf(chord)) {
            pattern.push_back({time, ChainFor(play, FrequencyOf(note, *notes))});
        }
    }
    return pattern;
}

// A missing `at` means one start at 0, while an empty list means no start, so that the layer adds
// nothing.
std::vector<double> StartsOf(const DataNode& layer) {
    const DataNode* const at = layer.Find("at");
    if (!at || !at->isList()) return {at ? SecondsIn(*at) : 0};
    std::vector<double> starts;
    for (const DataNode& start : at->children) starts.push_back(SecondsIn(start));
    return starts;
}

class Mix {
public:
    explicit Mix(int channels) : channels_(channels) {}

    void AddLayer(const DataNode& layer) {
        if (layer.isScalar()) return Add(Voice(layer.text, layer), 0, GainsOf(layer));
        layer.AllowOnly({"play", "at", "notes", "step", "gain", "pan"});
        const std::vector<float> gains = GainsOf(layer);
        const std::vector<Strike> pattern = PatternOf(layer);
        for (const double start : StartsOf(layer)) {
            for (const auto& [time, chain] : pattern)
                Add(Voice(chain, layer.Require("play")), start + time, gains);
        }
    }

    void Apply(const DataNode& effects) {
        samples_ = Sox::Apply(effects.AsText(), samples_, channels_, effects);
    }

    /// In a loop, what rings on past the end is heard at the start.
    void SetLength(double seconds, bool isLoop) {
        // A multiple of the channel count, so `i % size` below keeps each sample in its own
        // channel. With a length of 2 seconds, what sounds at 2.5 is added at 0.5. A mix that is
        // too short is filled up with silence.
        const std::size_t size = FramesIn(seconds) * channels_;
        for (std::size_t i = size; isLoop && i < samples_.size(); ++i) samples_[i % size] += samples_[i];
        samples_.resize(size);
    }

    void Normalise(double decibels, const DataNode& where) {
        float peak = 0;
        for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
        // Also keeps the division below from dividing by zero, and catches an empty mix.
        if (peak == 0) where.Fail("expected a sound, but this is silent");
        const float scale = Amplitude(decibels) / peak;
        for (float& sample : samples_) sample *= scale;
    }

    Bytes Encode() const {
        Bytes bytes;
        for (const float sample : samples_) {
            // Relies on a peak of at most 0 dB. -0.5 becomes -16384, stored as the bytes 00 C0.
            const long level = std::lround(sample * 32767);
            bytes += static_cast<char>(level & 255);
            bytes += static_cast<char>(level >> 8 & 255);
        }
        return bytes;
    }

private:
    /// One for each channel.
    std::vector<float> GainsOf(const DataNode& layer) const {
        const float gain = Amplitude(NumberOr(layer, "gain", 0, -96, 24));
        // Maps -1 to 1 onto 0 to a quarter turn. As the squares of cosine and sine add up to 1,
        // the power stays the same across the stereo field; the middle gives each side about
        // 0.707.
        const auto angle = static_cast<float>((NumberOr(layer, "pan", 0, -1, 1) + 1) * std::numbers::pi / 4);
        if (channels_ == 1) return {gain};
        return {gain * std::cos(angle), gain * std::sin(angle)};
    }

    const Samples& Voice(const std::string& chain, const DataNode& where) {
        Samples& voice = voices_[chain];
        // Empty means not made yet, since Synthesise fails rather than give no samples. The
        // reference stays valid because a map doesn't move its entries.
        if (voice.empty()) voice = Sox::Synthesise(chain, where);
        return voice;
    }

    void Add(const Samples& voice, double time, const std::vector<float>& gains) {
        const std::size_t first = FramesIn(time) * channels_;
        // Grows the mix where needed and never shortens it; new samples start at 0.
        samples_.resize(std::max(samples_.size(), first + voice.size() * channels_));
        float* out = samples_.data() + first;
        for (const float sample : voice) {
            for (const float gain : gains) *out++ += sample * gain;
        }
    }

    int channels_;
    Samples samples_;

    /// By chain, so that a note is synthesised once however often it is played.
    std::map<std::string, Samples> voices_;
};

} // namespace

Bytes SynthesiseSound(const DataNode& sound) {
    const DataNode& recipe = sound.Require(RecipeKey);
    recipe.AllowOnly({"layers", "effects", "length", "loop", "peak"});

    Mix mix(static_cast<int>(NumberOr(sound, "channels", 1, 1, 2)));
    for (const DataNode& layer : recipe.Require("layers").AsList()) mix.AddLayer(layer);
    if (const DataNode* const effects = recipe.Find("effects")) {
        // Layers add up without a limit, so their sum is brought down before SoX sees it.
        mix.Normalise(Headroom, recipe);
        mix.Apply(*effects);
    }
    const bool isLoop = recipe.Find("loop") && recipe.Require("loop").AsBool();
    // A loop needs a length, as that is where its tail is folded back.
    if (isLoop || recipe.Find("length")) {
        mix.SetLength(NumberIn(recipe.Require("length"), 0.001, Sox::LongestSeconds), isLoop);
    }
    // Comes last, because effects and folding both change the peak.
    mix.Normalise(NumberOr(recipe, "peak", DefaultPeak, -60, 0), recipe);
    return mix.Encode();
}
