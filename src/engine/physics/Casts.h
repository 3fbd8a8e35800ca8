#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace Korvane {

struct CastHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance;
};

/// The nearest enabled collider on `layers` along the line, triggers included, where it is now. A collider that the
/// line starts inside is ignored; one that it starts on the surface of, heading in, is hit.
std::optional<CastHit> LineCast(Vec3 from, Vec3 to, LayerMask layers);
std::optional<CastHit> RayCast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers);

}  // namespace Korvane
