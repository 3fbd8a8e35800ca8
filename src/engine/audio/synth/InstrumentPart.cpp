/*
 * Turns a part's note pattern into timed notes for a recipe. ToTrack goes through each starting
 * bar and each round of the pattern, and adds the pattern's entries with their steps turned into
 * seconds, bent by the swing. TotalBars gives the end of the part in bars, from which a clip takes
 * the length of a loop.
 */
#include "engine/audio/synth/InstrumentPart.h"

#include "engine/audio/synth/Pitch.h"

namespace Korvane {

namespace {

/// Stretches the first half of every beat and squeezes the second. Both times are in bars.
float Swung(float time, float swing) {
    // With swing 0.5, the middle of a beat moves from 0.5 to 0.75, while whole beats stay put.
    // Below a swing of 1 time never runs backwards.
    const float beats = time * BeatsPerBar;
    const float withinBeat = beats - std::floor(beats);
    return (beats + swing * std::min(withinBeat, 1 - withinBeat)) / BeatsPerBar;
}

}  // namespace

void InstrumentPart::Describe(Fields<InstrumentPart>& fields) {
    fields.Require("instrument", &InstrumentPart::instrument)
        .Add("notes", &InstrumentPart::notes)
        .Require("bars", &InstrumentPart::bars)
        .Add("repeat", &InstrumentPart::repeat)
        .Add("transpose", &InstrumentPart::transpose)
        .Add("volume", &InstrumentPart::volume);
}

void InstrumentPart::Check() const {
    if (notes.Entries().empty()) throw InvalidData("a part needs notes");
    if (repeat < 1 || std::ranges::min(bars) < 1) throw InvalidData("a part's bars and repeat count from 1");
}

int InstrumentPart::TotalBars() const {
    // A pattern of 4 bars played twice from bar 3 ends after 3 - 1 + 2 * 4 = 10 bars.
    return std::ranges::max(bars) - 1 + repeat * notes.Bars();
}

Recipe::Track InstrumentPart::ToTrack(float barSeconds, float swing) const {
    const auto timeOf = [&](int step) {
        return barSeconds * Swung(static_cast<float>(step) / static_cast<float>(notes.StepsPerBar()), swing);
    };
    Recipe::Track track{.layers = instrument->layers};
    for (const int firstBar : bars) {
        for (int round = 0; round < repeat; ++round) {
            const float roundStart = barSeconds * static_cast<float>(firstBar - 1 + round * notes.Bars());
            for (const NotePattern::Entry& entry : notes.Entries()) {
                // The length is the gap between two swung times, so a held note ends just where
                // the next step begins. With eighth steps, bars of 2 seconds and swing 0.5, the
                // first step lasts 0.375 seconds and the second 0.125.
                track.notes.push_back({.start = roundStart + timeOf(entry.step),
                                       .length = timeOf(entry.step + entry.steps) - timeOf(entry.step),
                                       .frequency = entry.frequency * SemitoneRatio(transpose),
                                       .volume = entry.volume * volume});
            }
        }
    }
    return track;
}

}  // namespace Korvane
