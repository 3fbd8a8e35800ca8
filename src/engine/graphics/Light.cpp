/*
 * Keeps the enabled lights in a list, oldest first, from which `Main` takes the front one. The
 * list's order thus decides which light is used.
 */
#include "engine/graphics/Light.h"

#include "engine/scene/Services.h"

namespace Korvane {

namespace {

struct LiveLights : std::vector<Ref<Light>> {};

}  // namespace

void Light::Describe(Fields<Light>& fields) {
    fields.Add("color", &Light::color)
        .Add("intensity", &Light::intensity)
        .Add("bounceIntensity", &Light::bounceIntensity)
        .Add("shadowStrength", &Light::shadowStrength)
        .Add("range", &Light::range)
        .Add("shadowCustomResolution", &Light::shadowCustomResolution)
        .Add("shadowBias", &Light::shadowBias)
        .Add("shadowNormalBias", &Light::shadowNormalBias)
        .Add("shadowNearPlane", &Light::shadowNearPlane)
        .Add("cookieSize", &Light::cookieSize);
}

Ref<Light> Light::Main() {
    const LiveLights& lights = WorldState<LiveLights>();
    return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() {
    WorldState<LiveLights>().emplace_back(this);
}

void Light::OnDisable() {
    // Erasing keeps the order of the rest, so the next oldest takes over when the main light goes.
    // One that is enabled again joins at the back.
    std::erase(WorldState<LiveLights>(), Ref<Light>(this));
}

}  // namespace Korvane
