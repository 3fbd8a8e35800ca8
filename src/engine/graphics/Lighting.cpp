#include "engine/graphics/Lighting.h"

#include "engine/graphics/Light.h"

namespace Korvane {

namespace {

constexpr Vec3 DaylightAngles{55, 238, 0};
// Between them, a white light at that height shows upward faces in their authored colours.
constexpr Vec3 SunColor{0.37f, 0.33f, 0.23f};
constexpr Vec3 SkyColor{0.70f, 0.73f, 0.81f};
/// How much of the sun's hue the sky takes on.
constexpr float SkyTinting = 0.6f;
/// The share of the sky's light that upright faces get, and how much more or less those along z and x do, so that
/// corners still show on the side away from the sun.
constexpr float SideSky = 0.92f;
constexpr float SideContrast = 0.1f;
/// How much of what a side loses against the top its strongest channel gets back: shaded gold is amber, not olive.
constexpr float Richness = 0.65f;
/// A sun lower than this would cast shadows without end.
constexpr float LowestSun = 0.25f;

}  // namespace

Lighting Lighting::Current() {
    const Ref<Light> light = Light::Main();
    if (!light) return {-(Euler(DaylightAngles) * Axis::Forward), SunColor, SkyColor, 1};
    const Vec3 hue{light->color.r, light->color.g, light->color.b};
    return {.toSun = -light->Owner().Forward(),
            .sun = SunColor * hue * light->intensity,
            .sky = SkyColor * Lerp(Vec3(1), hue, SkyTinting) * light->bounceIntensity,
            .shadowStrength = Clamp01(light->shadowStrength)};
}

Vec3 Lighting::On(Vec3 normal) const {
    const float skyShare =
        SideSky + (1 - SideSky) * normal.y + SideContrast * (normal.z * normal.z - normal.x * normal.x);
    return sky * skyShare + sun * std::max(glm::dot(normal, toSun), 0.f);
}

Vec3 Lighting::Lit(Vec3 color, Vec3 normal) const {
    const Vec3 chroma = color - std::min({color.r, color.g, color.b});
    return color * glm::mix(On(normal), On(Axis::Up), chroma * chroma * Richness);
}

Vec3 Lighting::Shade() const {
    return Lerp(Vec3(1), sky / glm::max(On(Axis::Up), std::numeric_limits<float>::min()), shadowStrength);
}

Vec3 Lighting::ShadowSlope() const {
    const float height = std::max(toSun.y, LowestSun);
    return {-toSun.x / height, -1, -toSun.z / height};
}

}  // namespace Korvane
