/*
 * Gives the random play data template its form for sound assets.
 */
#pragma once

#include "framework/effects/SoundAsset.h"
#include "gameplay/characters/RandomPlayData.h"

namespace Korvane::Runvale {

class SoundRandomPlayData : public RandomPlayData<SoundAsset> {};

}  // namespace Korvane::Runvale
