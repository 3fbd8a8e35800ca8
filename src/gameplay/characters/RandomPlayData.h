#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Random.h"

namespace Korvane::Runvale {

/// Candidates for something that a character plays now and then.
template <class TCandidate>
class RandomPlayData : public Asset {
public:
    static void Describe(Fields<RandomPlayData>& fields) {
        fields.Require("data", &RandomPlayData::data)
            .Add("interval", &RandomPlayData::interval)
            .Add("duration", &RandomPlayData::duration)
            .Add("chance", &RandomPlayData::chance);
    }

    /// Null when the chance is used and goes against it.
    const TCandidate* GetRandomData(bool useChance) const {
        return useChance && Rng().Value() > chance ? nullptr : Rng().Pick(data);
    }

    std::vector<const TCandidate*> data;
    float interval = 3;  ///< Seconds between two plays.
    float duration = 1.5f;
    float chance = 1;
};

}  // namespace Korvane::Runvale
