#pragma once

#include "engine/assets/Asset.h"

namespace Korvane {
class SoundAsset;
}

namespace Korvane::Runvale {

/// Candidates for a sound that is played now and then.
class SoundRandomPlayData : public Asset {
public:
    static void Describe(Fields<SoundRandomPlayData>& fields);

    /// Null when the chance is used and goes against it.
    const SoundAsset* GetRandomData(bool useChance) const;

    std::vector<const SoundAsset*> data;
    float interval = 3;
    float duration = 1.5f;
    float chance = 1;
};

}  // namespace Korvane::Runvale
