#pragma once

#include "engine/scene/SceneObject.h"

namespace Korvane::Runvale {

class PlayerData;

/// A copy of the row's character that is only there to be looked at: it animates, but takes no part in any game.
SceneObject& SpawnExhibit(const PlayerData& row, Ref<SceneObject> parent = {});

}  // namespace Korvane::Runvale
