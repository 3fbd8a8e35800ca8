#pragma once

#include "engine/core/Math.h"

namespace Korvane {

/// The light on a picture: a sun, and a cooler light from the sky.
struct Lighting {
    /// Of the main light, or a plain daylight where there is none.
    static Lighting Current();

    /// The light that reaches a face.
    Vec3 On(Vec3 normal) const;
    /// What a face of that colour looks like.
    Vec3 Lit(Vec3 color, Vec3 normal) const;
    /// What a shadow multiplies the ground's colour by.
    Vec3 Shade() const;
    /// How far a shadow moves for each unit that its caster is above the ground; its y is -1.
    Vec3 ShadowSlope() const;

    Vec3 toSun;
    Vec3 sun;
    Vec3 sky;
    float shadowStrength = 0;
};

}  // namespace Korvane
