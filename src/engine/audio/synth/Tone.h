#pragma once

#include "engine/assets/Fields.h"
#include "engine/audio/synth/Sweep.h"

namespace Korvane {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterPass { Low, Band, High };

/// A slow sine that moves pitch or volume.
struct Wobble {
    static void Describe(Fields<Wobble>& fields);

    float rate = 0;  ///< Hertz.
    float depth = 0;
};

/// A second sine that bends the oscillator's phase, which turns a plain sine into wood, glass or metal.
struct Modulator {
    static void Describe(Fields<Modulator>& fields);

    float ratio = 1;  ///< Of its frequency to the oscillator's.
    float depth = 0;  ///< Radians.
    float decay = 0;  ///< As the tone's.
};

struct Echo {
    static void Describe(Fields<Echo>& fields);

    float delay = 0;
    int times = 0;
    float gain = 0.4f;  ///< Of each repeat to the one before it.
};

/// One layer of a sound: an oscillator, a filter and an envelope. Times are in seconds.
struct Tone {
    static void Describe(Fields<Tone>& fields);

    /// Throws `InvalidData` for values that cannot be synthesised.
    void Check() const;
    /// Seconds from the start of the attack to the start of the release, for a note that is held that long.
    float Hold(float noteLength) const { return length.value_or(noteLength); }
    /// Seconds from the start of such a note until the last echo has died.
    float End(float noteLength) const;

    Wave wave = Wave::Sine;
    Sweep pitch;      ///< Unset, it follows the note.
    float ratio = 1;  ///< Multiplies the pitch.
    float volume = 1;

    float at = 0;
    std::optional<float> length;  ///< Unset, it follows the note.
    float attack = 0.003f;
    float decay = 0;  ///< The time in which the volume falls to about a third, again and again; 0 holds it.
    float release = 0.03f;

    Sweep cutoff;  ///< Unset, there is no filter.
    FilterPass filter = FilterPass::Low;
    float resonance = 0.7f;

    Wobble vibrato;  ///< Depth in semitones.
    Wobble tremolo;  ///< Depth from 0 to 1.
    Modulator fm;
    Echo echo;
};

}  // namespace Korvane
