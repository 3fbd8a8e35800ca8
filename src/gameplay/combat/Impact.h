#pragma once

#include "engine/physics/Collider.h"
#include "framework/effects/FXPlayData.h"

namespace Korvane::Runvale {

/// Plays `effect` above `victim`, by as much as the middle of `collider` lies above the world's origin.
/// Returns the seconds that it lasts.
inline float PlayImpact(const FXPlayData& effect, const SceneObject& victim, const Collider& collider) {
    return effect.Play(victim.Position() + Axis::Up * collider.WorldBounds().Center().y, NoRotation);
}

}  // namespace Korvane::Runvale
