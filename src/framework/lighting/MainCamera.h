#pragma once

#include "engine/graphics/Camera.h"
#include "framework/objects/MonoSingleton.h"

namespace Korvane {

/// Keeps a camera's background in the colour of the main light.
class MainCamera : public MonoSingleton<MainCamera> {
public:
    static void Describe(Fields<MainCamera>& fields);

    /// The authored camera, or else the first on this object or below it.
    Ref<Camera> Device();
    void SyncMainLightColor();

private:
    void OnFrame() override { SyncMainLightColor(); }

    bool syncMainLightColor = true;
    float syncFactor = 1;
    Ref<Camera> device;
};

}  // namespace Korvane
