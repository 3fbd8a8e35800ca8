#include "framework/lighting/MainCamera.h"

#include "framework/lighting/MainLight.h"

namespace Korvane {

void MainCamera::Describe(Fields<MainCamera>& fields) {
    fields.Add("syncMainLightColor", &MainCamera::syncMainLightColor)
        .Add("syncFactor", &MainCamera::syncFactor)
        .Add("device", &MainCamera::device);
}

Ref<Camera> MainCamera::Device() {
    if (!device) device = Owner().FindInChildren<Camera>();
    return device;
}

void MainCamera::SyncMainLightColor() {
    if (!syncMainLightColor || !MainLight::IsInitialized() || !Device()) return;
    device->SetBackgroundColor(MainLight::i()->Source()->color * syncFactor);
}

}  // namespace Korvane
