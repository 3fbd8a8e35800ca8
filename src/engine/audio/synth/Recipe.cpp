/*
 * Finds when the last sound of a recipe ends. It compares every layer of every note, because a
 * long layer of an early note can outlast the final one.
 */
#include "engine/audio/synth/Recipe.h"

#include "engine/audio/synth/Room.h"

namespace Korvane {

float Recipe::RingingTime() const {
    float end = 0;
    for (const Track& track : tracks) {
        for (const Note& note : track.notes) {
            for (const Tone& layer : track.layers) end = std::max(end, note.start + layer.End(note.length));
        }
    }
    return room > 0 ? end + RoomTail : end;
}

}  // namespace Korvane
