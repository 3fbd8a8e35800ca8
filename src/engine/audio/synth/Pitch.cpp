/*
 * Works out a note's frequency from its distance to middle C.
 */
#include "engine/audio/synth/Pitch.h"

namespace Korvane {

std::optional<float> NoteFrequency(std::string_view name) {
    // A letter's position is its distance from C in semitones, and the blanks stand for the black
    // keys: A is at 9, so A4 is 9 semitones above middle C, about 440 Hz.
    constexpr std::string_view Keyboard = "C D EF G A B";
    constexpr float MiddleC = 261.6256f;
    constexpr int MiddleOctave = 4;

    if (name.size() < 2) return {};
    const std::size_t key = Keyboard.find(name.front());
    const std::string_view accidental = name.substr(1, name.size() - 2);
    const int octave = name.back() - '0';
    // A blank would be found among the keys, so it is refused by itself.
    if (key == Keyboard.npos || name.front() == ' ' || octave < 0 || octave > 8) return {};
    if (!accidental.empty() && accidental != "#" && accidental != "b") return {};

    const int semitones = static_cast<int>(key) + (accidental == "#") - (accidental == "b");
    return std::ldexp(MiddleC, octave - MiddleOctave) * SemitoneRatio(static_cast<float>(semitones));
}

}  // namespace Korvane
