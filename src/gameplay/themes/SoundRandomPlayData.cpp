/*
 * Reads a set of sounds and picks one of them at random, if asked only after a roll against
 * `chance`.
 */
#include "gameplay/themes/SoundRandomPlayData.h"

#include "engine/core/Random.h"
#include "framework/effects/SoundAsset.h"

namespace Korvane::Runvale {

void SoundRandomPlayData::Describe(Fields<SoundRandomPlayData>& fields) {
    fields.Require("data", &SoundRandomPlayData::data)
        .Add("interval", &SoundRandomPlayData::interval)
        .Add("duration", &SoundRandomPlayData::duration)
        .Add("chance", &SoundRandomPlayData::chance);
}

const SoundAsset* SoundRandomPlayData::GetRandomData(bool useChance) const {
    // Callers that pass true must expect null: with a chance of 0.25, a roll of 0.6 gives no
    // sound.
    if (useChance && Rng().Value() > chance) return nullptr;
    return Rng().Pick(data);
}

}  // namespace Korvane::Runvale
