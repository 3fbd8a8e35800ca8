#pragma once

#include "engine/audio/synth/Instrument.h"
#include "engine/audio/synth/NotePattern.h"
#include "engine/audio/synth/Recipe.h"

namespace Korvane {

inline constexpr float BeatsPerBar = 4;

/// What one instrument plays in a clip.
struct InstrumentPart {
    static void Describe(Fields<InstrumentPart>& fields);

    /// Throws `InvalidData` when there is nothing to play.
    void Check() const;
    /// From the start of the clip to the end of this part.
    int TotalBars() const;
    /// `swing` is the share of an eighth by which every second eighth of a bar comes late.
    Recipe::Track ToTrack(float barSeconds, float swing) const;

    const Instrument* instrument = nullptr;
    NotePattern notes;
    std::vector<int> bars{1};  ///< The pattern starts at each of these; the first bar is 1.
    int repeat = 1;            ///< Rounds of the pattern from each start.
    float transpose = 0;       ///< Semitones.
    float volume = 1;
};

}  // namespace Korvane
