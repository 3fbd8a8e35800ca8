#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Korvane::Runvale {

inline constexpr float QuarterTurn = 90;

/// Turns `stand` about its parent's vertical axis at an even pace, which is the slower the longer the weapon rests
/// between its turns. A turn by 0 degrees ends at once.
inline Routine TurnStand(Ref<SceneObject> stand, float degrees, float restSeconds) {
    constexpr float RestsPerQuarterTurn = 0.15f;
    const float duration = std::abs(degrees) / QuarterTurn * restSeconds * RestsPerQuarterTurn;
    const Quat from = stand->LocalRotation();
    for (float elapsed = 0; elapsed < duration; elapsed += Time().delta) {
        stand->SetLocalRotation(Yaw(degrees * elapsed / duration) * from);
        co_await NextFrame();
    }
    stand->SetLocalRotation(glm::normalize(Yaw(degrees) * from));
}

}  // namespace Korvane::Runvale
