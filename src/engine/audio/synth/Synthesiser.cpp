/*
 * Renders a recipe to 16-bit samples. Each layer of each track is rendered for its notes and
 * summed into one float buffer, as long as the recipe or its ringing time, whichever is more. The
 * room is added to that sum, and a loop is folded after it so that the reverberation wraps too.
 * Only then is the gain measured, so that it fits the finished mix.
 */
#include "engine/audio/synth/Synthesiser.h"

#include "engine/audio/synth/Recipe.h"
#include "engine/audio/synth/Room.h"
#include "engine/audio/synth/ToneRenderer.h"

namespace Korvane {

namespace {

/// About as long as the ear takes to judge how loud something is.
constexpr float LoudnessWindow = 0.1f;

void MixIn(std::span<float> mix, std::span<const float> signal, float start, float gain) {
    // A start past the end leaves an empty target, and what runs over the end is cut.
    const std::span<float> target = mix.subspan(std::min(SampleCount(start), mix.size()));
    const std::size_t count = std::min(signal.size(), target.size());
    for (std::size_t index = 0; index < count; ++index) target[index] += signal[index] * gain;
}

void MixLayer(std::span<float> mix, const Tone& layer, std::vector<Recipe::Note> notes) {
    // A tune has few different notes. Sorted, each is rendered once and only one is in memory at a time.
    const auto sound = [&](const Recipe::Note& note) {
        // A layer with a length of its own gives the same count for each note, so only the
        // frequency tells them apart.
        return std::pair(note.frequency, SampleCount(layer.Hold(note.length)));
    };
    std::ranges::stable_sort(notes, {}, sound);

    std::vector<float> signal;
    for (auto note = notes.begin(); note != notes.end(); ++note) {
        if (note == notes.begin() || sound(*note) != sound(note[-1])) {
            signal = RenderTone(layer, note->frequency, note->length);
        }
        float start = note->start + layer.at;
        float gain = note->volume;
        // Repeat 0 is the note itself. Two echoes at gain 0.4 follow it at 0.4 and 0.16 of its
        // volume.
        for (int repeat = 0; repeat <= layer.echo.times; ++repeat) {
            MixIn(mix, signal, start, gain);
            start += layer.echo.delay;
            gain *= layer.echo.gain;
        }
    }
}

/// Lays what rings beyond `length` over the beginning, as it would be heard from the round before.
void WrapAround(std::vector<float>& mix, std::size_t length) {
    // With a length of 100, sample 230 lands on 30, so a tail may span several rounds.
    for (std::size_t index = length; index < mix.size(); ++index) mix[index % length] += mix[index];
    mix.resize(length);
}

// Goes by the loudest window, so that silence around a sound does not count. Level -20 asks for
// 0.1: a loudness of 0.05 wants a gain of 2, but a peak of 0.5 allows only 0.9 / 0.5 = 1.8.
float GainForLevel(std::span<const float> mix, float level) {
    const std::size_t window = SampleCount(LoudnessWindow);
    double energy = 0;
    double mostEnergy = 0;
    float peak = 0;
    for (std::size_t index = 0; index < mix.size(); ++index) {
        energy += mix[index] * mix[index];
        if (index >= window) energy -= mix[index - window] * mix[index - window];
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(mix[index]));
    }
    // Silence has neither a loudness nor a peak to divide by.
    if (mostEnergy == 0) return 0;
    const auto loudness = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(window)));
    return std::min(std::pow(10.f, level / 20) / loudness, HighestPeak / peak);
}

}  // namespace

Samples Synthesise(const Recipe& recipe) {
    std::vector<float> mix(SampleCount(std::max(recipe.length, recipe.RingingTime())));
    for (const Recipe::Track& track : recipe.tracks) {
        for (const Tone& layer : track.layers) MixLayer(mix, layer, track.notes);
    }
    if (recipe.room > 0) AddRoom(mix, recipe.room);
    if (recipe.loops) WrapAround(mix, SampleCount(recipe.length));

    const float gain = GainForLevel(mix, recipe.level) * FullScale;
    Samples samples(mix.size());
    std::ranges::transform(mix, samples.begin(),
                           [gain](float value) { return static_cast<std::int16_t>(value * gain); });
    return samples;
}

}  // namespace Korvane
