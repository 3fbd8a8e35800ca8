#pragma once

#include "engine/audio/synth/Tone.h"

namespace Korvane {

/// The signal of `tone` for one note, from the start of its attack to the end of its release and without echoes.
std::vector<float> RenderTone(const Tone& tone, float noteFrequency, float noteLength);

}  // namespace Korvane
