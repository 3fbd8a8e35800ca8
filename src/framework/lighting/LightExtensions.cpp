#include "framework/lighting/LightExtensions.h"

#include "engine/graphics/Light.h"

namespace Korvane {

void LightExtensions::Lerp(Light& light, const Light& from, const Light& to, float t) {
    using Korvane::Lerp;
    light.Owner().SetName(to.Name());
    light.color = Lerp(from.color, to.color, t);
    for (float Light::*setting :
         {&Light::range, &Light::intensity, &Light::bounceIntensity, &Light::shadowStrength, &Light::shadowBias,
          &Light::shadowNormalBias, &Light::shadowNearPlane, &Light::cookieSize}) {
        light.*setting = Lerp(from.*setting, to.*setting, t);
    }
    light.shadowCustomResolution = static_cast<int>(
        Lerp(static_cast<float>(from.shadowCustomResolution), static_cast<float>(to.shadowCustomResolution), t));

    const SceneObject& start = from.Owner();
    const SceneObject& end = to.Owner();
    light.Owner().SetPose(Lerp(start.Position(), end.Position(), t), Lerp(start.Rotation(), end.Rotation(), t));
    light.Owner().SetLocalScale(Lerp(start.LocalScale(), end.LocalScale(), t));
}

}  // namespace Korvane
