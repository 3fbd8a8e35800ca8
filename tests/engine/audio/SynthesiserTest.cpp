/*
 * Renders clips from short recipes and measures the samples, or checks the message with which a
 * faulty recipe is refused. LoadClip builds a world holding the clip and a plain sine instrument,
 * Render keeps the synthesised samples, and Between cuts out the stretch to measure. Frequencies,
 * levels and lengths are compared with values worked out from the recipe. Windows often start a
 * little late or end early, to keep attacks and releases out of the measurement.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Synthesiser.h"
#include "support/Signal.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

class SynthesiserTest : public WorldTest {
protected:
    const AudioClip& LoadClip(const std::string& fields) {
        // A new world each time, as the names sine and clip are loaded again. Callers finish with
        // the returned reference before their next call replaces the world.
        world.emplace();
        Load("Instrument: sine\nlayers: [{release: 0.01}]\n---\nAudioClip: clip\n" + fields);
        return *Assets().Find<AudioClip>("clip");
    }

    void Render(const std::string& fields) { samples = Synthesise(*LoadClip(fields).GetRecipe()); }

    // Times are in seconds and must lie within the rendered samples. The result is a view of them,
    // so it must not be kept across another Render.
    std::span<const std::int16_t> Between(float from, float to) const {
        return std::span(samples).subspan(SampleCount(from), SampleCount(to - from));
    }
    float FrequencyBetween(float from, float to) const { return Signal::Frequency(Between(from, to), SynthRate); }

    Samples samples;
};

TEST_F(SynthesiserTest, AClipKnowsTheLengthOfItsSamples) {
    // The first clip lasts 0.5 + 1 + 0.25 s. In the second, two echoes carry the 1.25 s layer to
    // 2.25 s and the room adds 0.5 s. In the last, a bar is four beats, or 1 s at tempo 240,
    // however many steps it has; two bars played twice from bar 4 end with bar 7. Being a loop, it
    // gets no extra time for the release.
    const std::pair<const char*, float> cases[] = {
        {"layers: [{pitch: A4, at: 0.5, length: 1, release: 0.25}, {wave: Noise, length: 1}]", 1.75f},
        {"layers: [{pitch: A4, length: 1, release: 0.25, echo: {delay: 0.5, times: 2}}]\nroom: 0.2", 2.75f},
        {"parts: [{instrument: sine, notes: C4 - . .}]", 1.01f},
        {"parts: [{instrument: sine, notes: C4 . | D4 ., bars: [1, 4], repeat: 2}]\nloop: true\ntempo: 240", 7},
    };
    for (const auto& [fields, length] : cases) {
        const AudioClip& clip = LoadClip(fields);
        EXPECT_FLOAT_EQ(clip.Length(), length) << fields;
        EXPECT_EQ(Synthesise(*clip.GetRecipe()).size(), SampleCount(length)) << fields;
    }
}

TEST_F(SynthesiserTest, EveryWaveIsInTuneAndAtItsLevel) {
    for (const char* wave : {"Sine", "Triangle", "Square", "Saw"}) {
        Render(fmt::format("layers: [{{wave: {}, pitch: A3, ratio: 2, length: 1}}]\nlevel: -20", wave));
        // A3 is 220 Hz, and ratio 2 doubles it.
        EXPECT_NEAR(FrequencyBetween(0, 1), 440, 2) << wave;
        // Level sets the RMS in decibels: -20 dB is 10^(-20/20) = 0.1 of full scale for whichever
        // wave.
        EXPECT_NEAR(Signal::Rms(Between(0.1f, 0.9f)) / FullScale, 0.1, 0.002) << wave;
    }
    Render("layers: [{pitch: A4, length: 1}]\nlevel: 6");
    // 6 dB would be about twice full scale, so the peak has to be held at HighestPeak.
    EXPECT_NEAR(Signal::Peak(samples) / FullScale, HighestPeak, 0.001);
}

TEST_F(SynthesiserTest, SweepsDecaysFiltersAndEchoesShapeALayer) {
    Render("layers: [{pitch: [400, 1600], length: 2, decay: 1}]");
    // The sweep moves by equal ratios: halfway from 400 to 1600 is 800, where a linear one would
    // be at 1000.
    EXPECT_NEAR(FrequencyBetween(0.9f, 1.1f), 800, 10);
    // The windows are 1 s apart, so with decay 1 the level falls by a factor of e.
    EXPECT_NEAR(Signal::Rms(Between(1.1f, 1.2f)) / Signal::Rms(Between(0.1f, 0.2f)), std::exp(-1), 0.01);

    Render(
        "layers: [{wave: Noise, length: 1, cutoff: 300}, {wave: Noise, at: 1, length: 1, filter: High, cutoff: 6000}]");
    EXPECT_LT(FrequencyBetween(0, 1), 500);
    EXPECT_GT(FrequencyBetween(1.1f, 2), 6000);

    Render("layers: [{pitch: A4, length: 0.2, echo: {delay: 0.5, times: 1, gain: 0.5}}]");
    // The layer has died away by 0.3 s and its echo starts at 0.5 s, so the gap must be exactly
    // silent.
    EXPECT_EQ(Signal::Peak(Between(0.3f, 0.5f)), 0);
    EXPECT_NEAR(Signal::Peak(Between(0.5f, 0.7f)) / Signal::Peak(samples), 0.5, 0.01);
}

TEST_F(SynthesiserTest, APatternPlaysItsNotesHoldsAndRestsInTime) {
    // At tempo 60 each of the four steps lasts 1 s. A dot rests and a dash holds, even across the
    // bar line, so F#4 sounds from 2 to 5 s. Transposing by 12 raises it an octave to 740 Hz.
    Render("tempo: 60\nparts: [{instrument: sine, transpose: 12, notes: A3 . F#4 - | - Bb3 . .}]");
    EXPECT_NEAR(FrequencyBetween(0, 1), 440, 2);
    EXPECT_EQ(Signal::Peak(Between(1.1f, 2)), 0);
    EXPECT_NEAR(FrequencyBetween(2, 5), 740, 2);
    EXPECT_NEAR(FrequencyBetween(5, 6), 466, 2);

    // Eight steps share the 4 s bar, 0.5 s each. Swing 0.5 delays the second by half a step, from
    // 0.5 to 0.75 s.
    Render("tempo: 60\nswing: 0.5\nparts: [{instrument: sine, notes: . A4 . . . . . .}]");
    EXPECT_EQ(Signal::Peak(Between(0, 0.75f)), 0);
    EXPECT_NEAR(FrequencyBetween(0.75f, 1), 440, 5);
}

TEST_F(SynthesiserTest, TheLastNoteOfALoopRingsOnOverItsBeginning) {
    Render("loop: true\nparts: [{instrument: {layers: [{length: 1}]}, notes: . . . A4}]");
    // The bar opens with rests, so a tone here can only be the end of A4 carried over from the
    // loop's close.
    EXPECT_NEAR(FrequencyBetween(0, 0.5f), 440, 3);
    // The jump from the last sample to the first must be no larger than one found inside the clip,
    // or the seam would click.
    EXPECT_LE(std::abs(samples.front() - samples.back()), Signal::LargestStep(samples));
}

TEST_F(SynthesiserTest, FaultyRecipesAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"level: -3", "needs layers or parts"},
        {"layers: [{pitch: A4}]", "needs a length"},
        {"layers: [{pitch: H4, length: 1}]", "a note such as"},
        {"layers: [{pitch: 0, length: 1}]", "a frequency in hertz"},
        {"layers: [{pitch: A4, length: 1, attack: 0}]", "must be above 0"},
        {"layers: [{pitch: A4, length: 1, at: -1}]", "must not be negative"},
        {"layers: [{pitch: A4, length: 1000}]", "must last"},
        {"layers: [{pitch: A4, length: 1}]\nloop: true", "a loop needs parts"},
        {"parts: [{instrument: sine, notes: C4 . | C4}]", "bar 2 has 1 steps"},
        {"parts: [{instrument: sine, notes: C4+Q}]", "'Q' in bar 1"},
        {"parts: [{instrument: sine}]", "needs notes"},
        {"parts: [{instrument: sine, notes: C4, bars: [0]}]", "count from 1"},
        {"parts: [{instrument: sine, notes: C4}]\nloop: true\n---\nSoundGroup: g\nvariations: [clip]", "a loop"},
    };
    // The last case holds a valid looping clip; it is the SoundGroup after it that must refuse a
    // loop as a variation.
    for (const auto& [fields, problem] : cases) {
        EXPECT_THAT([&] { LoadClip(fields); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(problem)))
            << fields;
    }
}

}  // namespace
}  // namespace Korvane
