/*
 * Binds the authored field names of a layer and its parts to their members, then checks the values
 * and measures how long the layer sounds.
 */
#include "engine/audio/synth/Tone.h"

namespace Korvane {

void Wobble::Describe(Fields<Wobble>& fields) {
    fields.Add("rate", &Wobble::rate).Add("depth", &Wobble::depth);
}

void Modulator::Describe(Fields<Modulator>& fields) {
    fields.Add("ratio", &Modulator::ratio).Add("depth", &Modulator::depth).Add("decay", &Modulator::decay);
}

void Echo::Describe(Fields<Echo>& fields) {
    fields.Add("delay", &Echo::delay).Add("times", &Echo::times).Add("gain", &Echo::gain);
}

void Tone::Describe(Fields<Tone>& fields) {
    fields.Add("wave", &Tone::wave)
        .Add("pitch", &Tone::pitch)
        .Add("ratio", &Tone::ratio)
        .Add("volume", &Tone::volume)
        .Add("at", &Tone::at)
        .Add("length", &Tone::length)
        .Add("attack", &Tone::attack)
        .Add("decay", &Tone::decay)
        .Add("release", &Tone::release)
        .Add("cutoff", &Tone::cutoff)
        .Add("filter", &Tone::filter)
        .Add("resonance", &Tone::resonance)
        .Add("vibrato", &Tone::vibrato)
        .Add("tremolo", &Tone::tremolo)
        .Add("fm", &Tone::fm)
        .Add("echo", &Tone::echo);
}

void Tone::Check() const {
    // Attack and release are the widths of the envelope's slopes, and the filter divides by the
    // resonance, so 0 will not do. An unset length counts as 1 here and passes.
    if (std::min({length.value_or(1), attack, release, ratio, resonance}) <= 0) {
        throw InvalidData("a layer's length, attack, release, ratio and resonance must be above 0");
    }
    if (std::min({at, decay, fm.decay, echo.delay}) < 0 || echo.times < 0) {
        throw InvalidData("a layer's times must not be negative");
    }
}

// Held for 0.2 with a release of 0.03 and two echoes 0.1 apart, a layer at 0 ends at 0.43.
float Tone::End(float noteLength) const {
    return at + Hold(noteLength) + release + echo.delay * static_cast<float>(echo.times);
}

}  // namespace Korvane
