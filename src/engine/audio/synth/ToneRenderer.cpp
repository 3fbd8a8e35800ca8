/*
 * Computes one note sample by sample: the oscillator's wave goes through the filter, if a cutoff
 * is set, and is then scaled by envelope and volume. Pitch and cutoff are retuned every 16
 * samples, half a millisecond, while the envelope is worked out for each sample to keep its edges
 * smooth. Oscillator and filter carry state from one sample to the next, so the samples must be
 * made in order.
 */
#include "engine/audio/synth/ToneRenderer.h"

#include "engine/audio/synth/Pitch.h"
#include "engine/audio/synth/Samples.h"
#include "engine/core/Random.h"

namespace Korvane {

namespace {

/// Sweeps and vibrato move once in this many samples.
constexpr std::size_t ControlPeriod = 16;
constexpr float HighestFrequency = 0.45f * SynthRate;

// Holds for negative values too, which phase modulation can give: -0.25 becomes 0.75.
float Fraction(float value) {
    return value - std::floor(value);
}

float Sine(float cycles) {
    return std::sin(2 * Pi * cycles);
}

float Decayed(float time, float decay) {
    return decay > 0 ? std::exp(-time / decay) : 1;
}

// The two edges multiply, so a note held for less than its attack never reaches full volume. The
// decay starts once the attack is over. A tremolo of depth 0.5 moves between 0.5 and 1, so it only
// ever lowers the volume.
float Envelope(const Tone& tone, float time, float hold) {
    const float edges =
        glm::smoothstep(0.f, tone.attack, time) * glm::smoothstep(0.f, tone.release, hold + tone.release - time);
    const float tremolo = 1 - tone.tremolo.depth * (1 - Sine(tone.tremolo.rate * time)) / 2;
    return edges * tremolo * Decayed(std::max(time - tone.attack, 0.f), tone.decay);
}

class Oscillator {
public:
    Oscillator(const Tone& source, std::uint64_t seed) : tone(source), noise(seed) {}

    // Must run before the first `Next`, because `Saw` divides by `step`.
    void Tune(float frequency, float time) {
        const float vibrato = SemitoneRatio(tone.vibrato.depth * Sine(tone.vibrato.rate * time));
        // The cap stays below half the sample rate, above which a tone would fold back to a lower
        // one.
        step = std::min(frequency * tone.ratio * vibrato, HighestFrequency) / SynthRate;
        // From radians to cycles, in which the phases count.
        modulation = tone.fm.depth * Decayed(time, tone.fm.decay) / (2 * Pi);
    }

    float Next() {
        const float value = Shape(Fraction(phase + modulation * Sine(modulatorPhase)));
        phase = Fraction(phase + step);
        // Driven by the same step, the modulator follows sweeps and vibrato and keeps its ratio.
        modulatorPhase = Fraction(modulatorPhase + step * tone.fm.ratio);
        return value;
    }

private:
    float Shape(float cycle) {
        switch (tone.wave) {
            case Wave::Sine: return Sine(cycle);
            // The quarter-cycle shift makes it start at 0 and rise like the sine: 0.25 gives 1 and
            // 0.75 gives -1.
            case Wave::Triangle: return 1 - 4 * std::abs(Fraction(cycle + 0.25f) - 0.5f);
            // In two saws half a cycle apart the slopes cancel, which leaves 1 and then -1 with
            // both jumps already rounded.
            case Wave::Square: return Saw(Fraction(cycle + 0.5f)) - Saw(cycle);
            case Wave::Saw: return Saw(cycle);
            case Wave::Noise: return noise.Range(-1, 1);
        }
        return 0;
    }

    /// The jump is rounded over the samples on either side of it; a sharp one would alias into a harsh buzz.
    float Saw(float cycle) const {
        // Just after the jump this makes -1 + 1 and just before it 1 - 1, so both sides meet at 0.
        const float after = std::max(1 - cycle / step, 0.f);
        const float before = std::max(1 - (1 - cycle) / step, 0.f);
        return 2 * cycle - 1 + after * after - before * before;
    }

    const Tone& tone;
    Random noise;
    float phase = 0;
    float modulatorPhase = 0;
    float step = 0;
    float modulation = 0;
};

/// A two-pole state-variable filter, which stays stable however fast its cutoff moves.
class Filter {
public:
    Filter(FilterPass passed, float resonance) : pass(passed), damping(1 / resonance) {}

    // The tangent makes up for the way a digital filter bends frequencies. The cap keeps it clear
    // of its pole at half the sample rate.
    void Tune(float cutoff) { gain = std::tan(Pi * std::min(cutoff, HighestFrequency) / SynthRate); }

    float Next(float input) {
        const float high = (input - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const float band = bandState + gain * high;
        const float low = lowState + gain * band;
        bandState = band + gain * high;
        lowState = low + gain * band;
        // Scaled by the damping, the band output has a gain of 1 at the cutoff whatever the
        // resonance.
        return pass == FilterPass::Low ? low : pass == FilterPass::High ? high : band * damping;
    }

private:
    FilterPass pass;
    float damping;
    float gain = 0;
    float bandState = 0;
    float lowState = 0;
};

}  // namespace

std::vector<float> RenderTone(const Tone& tone, float noteFrequency, float noteLength) {
    const float hold = tone.Hold(noteLength);
    std::vector<float> signal(SampleCount(hold + tone.release));
    // Seeded by the timing, so that the noise of one layer is not a copy of its neighbour's.
    Oscillator oscillator(tone, signal.size() + SampleCount(tone.at));
    Filter filter(tone.filter, tone.resonance);

    for (std::size_t index = 0; index < signal.size(); ++index) {
        const float time = static_cast<float>(index) / SynthRate;
        if (index % ControlPeriod == 0) {
            // A sweep ends with the hold. During the release the progress is above 1, and `At`
            // stays on the last point.
            oscillator.Tune(tone.pitch.IsSet() ? tone.pitch.At(time / hold) : noteFrequency, time);
            if (tone.cutoff.IsSet()) filter.Tune(tone.cutoff.At(time / hold));
        }
        const float raw = oscillator.Next();
        signal[index] = (tone.cutoff.IsSet() ? filter.Next(raw) : raw) * Envelope(tone, time, hold) * tone.volume;
    }
    return signal;
}

}  // namespace Korvane
