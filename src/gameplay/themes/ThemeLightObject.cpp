/*
 * Decides once per enabling whether its object stays active, by looking for the main light's
 * source among the listed lights.
 */
#include "gameplay/themes/ThemeLightObject.h"

#include "framework/lighting/MainLight.h"

namespace Korvane::Runvale {

void ThemeLightObject::Describe(Fields<ThemeLightObject>& fields) {
    fields.Add("targetLights", &ThemeLightObject::targetLights);
}

void ThemeLightObject::OnFrame() {
    if (!std::exchange(isInitialized, true)) Owner().SetActive(IsThemeLit());
}

bool ThemeLightObject::IsThemeLit() const {
    const Ref<Light> source = MainLight::IsInitialized() ? MainLight::i()->Source() : nullptr;
    // Lights match by name, not by identity. `source` may be null at this point, but the lambda
    // runs only after the test below.
    const auto isSource = [&](Ref<Light> light) { return light && light->Name() == source->Name(); };
    return source && std::ranges::any_of(targetLights, isSource);
}

}  // namespace Korvane::Runvale
