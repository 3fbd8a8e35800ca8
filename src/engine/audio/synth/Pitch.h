#pragma once

#include <cmath>
#include <optional>
#include <string_view>

namespace Korvane {

/// The factor by which a frequency rises over that many semitones.
inline float SemitoneRatio(float semitones) {
    return std::exp2(semitones / 12);
}

/// The frequency in hertz of a note such as "A4", "F#5" or "Bb2"; nothing for any other text.
std::optional<float> NoteFrequency(std::string_view name);

}  // namespace Korvane
