#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Asset.h"

namespace Korvane {

/// Names an animator's state. In short: `{stateName: Wave}`.
class AnimatorStateData : public Asset {
public:
    static void Describe(Fields<AnimatorStateData>& fields) {
        fields.Require("stateName", &AnimatorStateData::stateName);
    }

    void ApplyTo(Animator& animator) const { animator.Play(stateName); }

    std::string stateName;
};

}  // namespace Korvane
