#pragma once

#include "engine/scene/Component.h"

namespace Korvane {

/// A sun that shines along its object's forward axis. Of several, the one enabled first lights the picture.
class Light : public Component {
public:
    static void Describe(Fields<Light>& fields);

    /// False while there is none; the picture then gets a plain daylight.
    static Ref<Light> Main();

    Color color;
    float intensity = 1;
    float bounceIntensity = 1;  ///< Of the sky's light, which reaches every face.
    float shadowStrength = 1;   ///< How much of the sun a shadow takes away.

    // Part of a light's settings, but a sun with flat shadows looks the same whatever they are.
    float range = 10;
    int shadowCustomResolution = 0;
    float shadowBias = 0;
    float shadowNormalBias = 0;
    float shadowNearPlane = 0;
    float cookieSize = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane
