#include "framework/lighting/MainLight.h"

#include "framework/lighting/LightExtensions.h"
#include "messages/AppMessages.h"

namespace Korvane {

void MainLight::Describe(Fields<MainLight>& fields) {
    fields.Require("source", &MainLight::source).Bind("ChangeLight", &MainLight::ChangeLight);
}

void MainLight::DoSubscribeEvents() {
    SubscribeEvent([this](const ChangeMainLightRequest& request) { ChangeLight(request.light); });
}

void MainLight::ChangeLight(Ref<Light> light) {
    if (light) LightExtensions::Lerp(*source, *source, *light, 1);
}

}  // namespace Korvane
