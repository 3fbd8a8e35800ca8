#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/synth/Tone.h"

namespace Korvane {

/// The layers that sound for each note of a part. A drum is an instrument whose layers have pitches of their own.
class Instrument : public Asset {
public:
    static void Describe(Fields<Instrument>& fields);
    void OnLoaded() override;

    std::vector<Tone> layers;
};

}  // namespace Korvane
