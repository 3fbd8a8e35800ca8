/*
 * Checks the layers on loading, before parts copy them into their tracks.
 */
#include "engine/audio/synth/Instrument.h"

namespace Korvane {

void Instrument::Describe(Fields<Instrument>& fields) {
    fields.Require("layers", &Instrument::layers);
}

void Instrument::OnLoaded() {
    for (const Tone& layer : layers) layer.Check();
}

}  // namespace Korvane
