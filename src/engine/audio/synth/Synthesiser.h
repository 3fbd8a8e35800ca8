#pragma once

#include "engine/audio/synth/Samples.h"

namespace Korvane {

struct Recipe;

/// No sample of a clip is larger: a recipe that asks for more comes out below its level.
inline constexpr float HighestPeak = 0.9f;

/// The recipe's whole length, at its level. The same recipe always gives the same samples. Safe on any thread, and
/// too slow for the one that runs the frames.
Samples Synthesise(const Recipe& recipe);

}  // namespace Korvane
