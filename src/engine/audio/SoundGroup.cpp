/*
 * Describes a sound group's fields and refuses settings that AudioManager::Play could not work
 * with.
 */
#include "engine/audio/SoundGroup.h"

namespace Korvane {

void SoundGroup::Describe(Fields<SoundGroup>& fields) {
    fields.Require("variations", &SoundGroup::variations)
        .Add("voices", &SoundGroup::voices)
        .Add("detune", &SoundGroup::detune)
        .Add("minInterval", &SoundGroup::minInterval);
}

void SoundGroup::OnLoaded() {
    // With 0 voices, Play would look for an oldest voice to cut off when none is playing.
    if (voices < 1) throw InvalidData("a sound group needs at least one voice");
    if (std::ranges::any_of(variations, &AudioClip::Loops)) throw InvalidData("a sound group cannot play a loop");
}

}  // namespace Korvane
