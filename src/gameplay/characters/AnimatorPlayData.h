/*
 * Defines records that pair a character's actions with animator states and parameters. The full
 * dataset holds two parallel sets of slots, one of states and one of parameters, and both come
 * from one template so that they cover the same actions.
 */
#pragma once

#include "framework/animation/AnimatorParamData.h"
#include "framework/animation/AnimatorStateData.h"
#include "gameplay/characters/RandomPlayData.h"

// The records that tell a character's model which animation to play.

namespace Korvane::Runvale {

class AnimatorPlayData : public Asset {
public:
    static void Describe(Fields<AnimatorPlayData>& fields);

    const AnimatorStateData* state = nullptr;
    const AnimatorParamData* param = nullptr;
};

/// One animation for each thing that a character does.
class AnimatorPlayDataset : public Asset {
public:
    // `TDataset` is the type of asset that a single slot points at, not a set.
    template <class TDataset>
    struct Dataset {
        // Serves both instantiations, so a new slot needs one member and one `Add` here.
        static void Describe(Fields<Dataset>& fields) {
            fields.Add("idle", &Dataset::idle)
                .Add("walk", &Dataset::walk)
                .Add("jump", &Dataset::jump)
                .Add("land", &Dataset::land)
                .Add("fireProjectile", &Dataset::fireProjectile)
                .Add("fireBullet", &Dataset::fireBullet)
                .Add("retire", &Dataset::retire);
        }

        const TDataset* idle = nullptr;
        const TDataset* walk = nullptr;
        const TDataset* jump = nullptr;
        const TDataset* land = nullptr;
        const TDataset* fireProjectile = nullptr;
        const TDataset* fireBullet = nullptr;
        const TDataset* retire = nullptr;
    };
    using StateDataset = Dataset<AnimatorStateData>;
    using ParamDataset = Dataset<AnimatorParamData>;

    static void Describe(Fields<AnimatorPlayDataset>& fields);

    StateDataset state;
    // `CharacterController` takes its idle, walk and jump animations from this set.
    ParamDataset param;
};

class AnimatorRandomPlayData : public RandomPlayData<AnimatorPlayData> {};

}  // namespace Korvane::Runvale
