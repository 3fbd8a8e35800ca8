#pragma once

#include "engine/assets/Asset.h"

namespace Korvane {
class FXPlayData;
class GameOverContextData;
class SoundAsset;
}  // namespace Korvane

namespace Korvane::Runvale {

class Bullet;
class OnBulletHitRoutine;
class OnGameOverCinematicRoutine;

/// One kind of bullet.
class BulletData : public Asset {
public:
    static void Describe(Fields<BulletData>& fields);

    /// Its looks, of which a firer draws one. A kind that is only ever authored in place needs none.
    std::vector<Ref<Bullet>> availableProjectilePrefabs;
    bool disposeOnStageClear = false;
    float moveSpeed = 4;
    float maxDistanceInTiles = 2;

    /// Swells and fades once, from when the bullet first comes near the player.
    const SoundAsset* flyingSound = nullptr;
    float flyingSoundDistance = 12;
    float flyingSoundLifetime = 4;

    const FXPlayData* onImpactFX = nullptr;  ///< For a hit on a character.
    const FXPlayData* onMissFX = nullptr;    ///< For a hit on anything else.
    const OnBulletHitRoutine* onHitRoutine = nullptr;
    // For a run that this bullet ends.
    const OnGameOverCinematicRoutine* onGameOverCinematicRoutine = nullptr;
    const GameOverContextData* gameOverContextData = nullptr;
};

}  // namespace Korvane::Runvale
