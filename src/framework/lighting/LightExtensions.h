#pragma once

namespace Korvane {
class Light;
}

namespace Korvane::LightExtensions {

/// Gives `light` the settings and pose that lie at `t` between two others, and the name of `to`. It may be either.
void Lerp(Light& light, const Light& from, const Light& to, float t);

}  // namespace Korvane::LightExtensions
