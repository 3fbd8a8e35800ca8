/*
 * Builds the request that ends a run from the pose of a scene object and, where one is given, the
 * wallpaper, sound and message of an asset.
 */
#include "gameplay/session/GameOverContextData.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"
#include "framework/effects/SoundAsset.h"

namespace Korvane {

void GameOverContextData::Describe(Fields<GameOverContextData>& fields) {
    fields.Add("wallpaper", &GameOverContextData::wallpaper)
        .Add("sound", &GameOverContextData::sound)
        .Add("message", &GameOverContextData::message);
}

Runvale::GameOverRequest MakeGameOverRequest(const SceneObject& place,
                                             const Runvale::OnGameOverCinematicRoutine* routine,
                                             const GameOverContextData* context) {
    // Without a context, these three keep the defaults of the request type.
    if (!context) return {place.Position(), place.Rotation(), routine};
    return {place.Position(), place.Rotation(), routine, context->wallpaper, context->sound, context->message};
}

}  // namespace Korvane
