/*
 * Writes one stored parameter into an animator, where the type decides which value field counts.
 */
#include "framework/animation/AnimatorParamData.h"

#include "engine/animation/Animator.h"

namespace Korvane {

void AnimatorParamData::Describe(Fields<AnimatorParamData>& fields) {
    fields.Require("paramName", &AnimatorParamData::paramName)
        .Add("paramType", &AnimatorParamData::paramType)
        .Add("booleanValue", &AnimatorParamData::booleanValue)
        .Add("integerValue", &AnimatorParamData::integerValue)
        .Add("floatValue", &AnimatorParamData::floatValue);
}

void AnimatorParamData::ApplyTo(Animator& animator) const {
    // The other value fields are ignored. With only `{paramName: Jump}` the defaults apply, so the
    // boolean `Jump` is set to false; a trigger has to be asked for by its type.
    switch (paramType) {
        case ParamType::Boolean: return animator.SetBool(paramName, booleanValue);
        case ParamType::Integer: return animator.SetInteger(paramName, integerValue);
        case ParamType::Float: return animator.SetFloat(paramName, floatValue);
        case ParamType::Trigger: return animator.SetTrigger(paramName);
    }
}

}  // namespace Korvane
