#pragma once

#include <optional>

#include "gameplay/characters/Player.h"
#include "gameplay/session/Blackboard.h"

namespace Korvane::Runvale {

/// Hazards work all along the laid track, and a sound asset has no position, so one that is given a `hearingDistance`
/// keeps quiet unless the player is that near.
inline bool IsInEarshot(const SceneObject& source, std::optional<float> hearingDistance) {
    if (!hearingDistance) return true;
    const Ref<Player> player = Blackboard::i()->activePlayer;
    return player && Distance(player->Owner().Position(), source.Position()) < *hearingDistance;
}

}  // namespace Korvane::Runvale
