/*
 * Binds the members of both animation records to field names; the nested datasets describe their
 * own slots in the header.
 */
#include "gameplay/characters/AnimatorPlayData.h"

namespace Korvane::Runvale {

void AnimatorPlayData::Describe(Fields<AnimatorPlayData>& fields) {
    fields.Add("state", &AnimatorPlayData::state).Add("param", &AnimatorPlayData::param);
}

void AnimatorPlayDataset::Describe(Fields<AnimatorPlayDataset>& fields) {
    fields.Add("state", &AnimatorPlayDataset::state).Add("param", &AnimatorPlayDataset::param);
}

}  // namespace Korvane::Runvale
