#include "gameplay/characters/AnimatorPlayData.h"

#include "engine/core/Random.h"

namespace Korvane::Runvale {

void AnimatorPlayData::Describe(Fields<AnimatorPlayData>& fields) {
    fields.Add("state", &AnimatorPlayData::state).Add("param", &AnimatorPlayData::param);
}

void AnimatorPlayDataset::Describe(Fields<AnimatorPlayDataset>& fields) {
    fields.Add("state", &AnimatorPlayDataset::state).Add("param", &AnimatorPlayDataset::param);
}

void AnimatorRandomPlayData::Describe(Fields<AnimatorRandomPlayData>& fields) {
    fields.Require("data", &AnimatorRandomPlayData::data)
        .Add("interval", &AnimatorRandomPlayData::interval)
        .Add("duration", &AnimatorRandomPlayData::duration)
        .Add("chance", &AnimatorRandomPlayData::chance);
}

const AnimatorPlayData* AnimatorRandomPlayData::GetRandomData(bool useChance) const {
    return useChance && Rng().Value() > chance ? nullptr : Rng().Pick(data);
}

}  // namespace Korvane::Runvale
