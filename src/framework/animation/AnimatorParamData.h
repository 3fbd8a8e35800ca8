#pragma once

#include "engine/assets/Asset.h"

namespace Korvane {

class Animator;

/// An animator's parameter with a value. In short: `{paramName: Jump}`.
class AnimatorParamData : public Asset {
public:
    enum class ParamType { Boolean, Integer, Float, Trigger };

    static void Describe(Fields<AnimatorParamData>& fields);

    void ApplyTo(Animator& animator) const;

    std::string paramName;
    ParamType paramType = ParamType::Boolean;
    bool booleanValue = false;
    int integerValue = 0;
    float floatValue = 0;
};

}  // namespace Korvane
