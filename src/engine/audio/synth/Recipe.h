#pragma once

#include "engine/audio/synth/Tone.h"

namespace Korvane {

/// Everything that the synthesiser needs for one clip. It points at no asset, so it may outlive the world.
struct Recipe {
    struct Note {
        float start = 0;
        float length = 0;
        float frequency = 0;
        float volume = 1;
    };

    /// Every layer sounds for every note.
    struct Track {
        std::vector<Tone> layers;
        std::vector<Note> notes;
    };

    /// Seconds until the last note, and the room after it, have died away.
    float RingingTime() const;

    std::vector<Track> tracks;
    float length = 0;
    bool loops = false;  ///< What rings beyond the length of a loop sounds over its beginning.
    float level = 0;     ///< Of the loudest tenth of a second, in decibels of full scale.
    float room = 0;      ///< How much reverberation is added.
};

}  // namespace Korvane
