#pragma once

#include "engine/assets/Asset.h"
#include "messages/SessionMessages.h"

namespace Korvane {

/// What the game-over scoreboard shows and plays for one way in which a run can end.
class GameOverContextData : public Asset {
public:
    static void Describe(Fields<GameOverContextData>& fields);

    const Sprite* wallpaper = nullptr;
    const SoundAsset* sound = nullptr;
    std::string message;
};

/// The request that ends the run at the pose of `place`. Both pointers may be null.
Runvale::GameOverRequest MakeGameOverRequest(const SceneObject& place,
                                             const Runvale::OnGameOverCinematicRoutine* routine,
                                             const GameOverContextData* context);

}  // namespace Korvane
