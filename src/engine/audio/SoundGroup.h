#pragma once

#include "engine/audio/AudioClip.h"

namespace Korvane {

/// What the game plays by name (the group's id): a few variations of one sound, and how many may overlap.
class SoundGroup : public Asset {
public:
    static void Describe(Fields<SoundGroup>& fields);
    void OnLoaded() override;

    std::vector<const AudioClip*> variations;
    /// One start more than this cuts off the group's oldest voice.
    int voices = 3;
    /// Each start is up to this many semitones higher or lower.
    float detune = 0;
    /// A start within this many seconds of the last one is dropped, so that a row of traps is no louder than one.
    float minInterval = 0;
};

}  // namespace Korvane
