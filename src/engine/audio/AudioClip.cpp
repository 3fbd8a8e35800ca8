/*
 * Checks a loaded clip and turns it into the recipe that the synthesiser works from. OnLoaded runs
 * Check first, because the arithmetic after it relies on a tempo above 0 and on valid parts. It
 * then gathers one track for the clip's own layers and one for each part, works out the length and
 * stores the finished recipe as const. Length() reads that recipe, so it needs a successful
 * OnLoaded before it.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/core.h>

namespace Korvane {

namespace {

constexpr float ShortestClip = 0.01f;
/// Clips are held in memory whole, so a slip in a tempo or a bar number must not ask for an hour.
constexpr float LongestClip = 180;

}  // namespace

void AudioClip::Describe(Fields<AudioClip>& fields) {
    fields.Add("layers", &AudioClip::layers)
        .Add("parts", &AudioClip::parts)
        .Add("tempo", &AudioClip::tempo)
        .Add("swing", &AudioClip::swing)
        .Add("loop", &AudioClip::loop)
        .Add("level", &AudioClip::level)
        .Add("room", &AudioClip::room);
}

void AudioClip::OnLoaded() {
    Check();
    const float barSeconds = BeatsPerBar * 60 / tempo;
    Recipe built{.loops = loop, .level = level, .room = room};
    // This single note has length and frequency 0, so the clip's own layers must bring both
    // themselves, as Check demands.
    built.tracks.push_back({layers, {Recipe::Note{}}});
    int bars = 0;
    for (const InstrumentPart& part : parts) {
        built.tracks.push_back(part.ToTrack(barSeconds, swing));
        bars = std::max(bars, part.TotalBars());
    }
    // At tempo 120 a bar lasts 2 seconds, so a loop whose longest part ends after 4 bars lasts 8.
    built.length = loop ? barSeconds * static_cast<float>(bars) : built.RingingTime();
    if (built.length < ShortestClip || built.length > LongestClip) {
        throw InvalidData(fmt::format("a clip must last from {} to {} seconds", ShortestClip, LongestClip));
    }
    recipe = std::make_shared<const Recipe>(std::move(built));
}

void AudioClip::Check() const {
    if (layers.empty() && parts.empty()) throw InvalidData("a clip needs layers or parts");
    if (loop && parts.empty()) throw InvalidData("a loop needs parts, whose bars give its length");
    if (tempo <= 0) throw InvalidData("the tempo must be above 0");
    if (swing < 0 || swing >= 1) throw InvalidData("the swing must be at least 0 and below 1");
    for (const InstrumentPart& part : parts) part.Check();
    for (const Tone& layer : layers) {
        layer.Check();
        if (!layer.length || (!layer.pitch.IsSet() && layer.wave != Wave::Noise)) {
            throw InvalidData("a clip's own layer needs a length and, unless it is noise, a pitch");
        }
    }
}

}  // namespace Korvane
