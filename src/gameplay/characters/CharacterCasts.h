#pragma once

#include "engine/physics/Collider.h"
#include "gameplay/characters/CharacterData.h"
#include "gameplay/track/GroundCollider.h"

// How a character feels its way. Its own collider, `self`, is never what it finds.

namespace Korvane::Runvale {

/// Where a character stands on the tile whose origin is at `tileOrigin`.
Vec3 StandingPoint(Vec3 tileOrigin);

/// The first thing on the character's blockable layers between two standing points.
Ref<Collider> CastForObstacle(const CharacterData& data, Collider& self, Vec3 from, Vec3 to);

/// The first thing on the character's ground layers below a standing point.
Ref<Collider> CastForGround(const CharacterData& data, Collider& self, Vec3 point, float depth = 1);

}  // namespace Korvane::Runvale
