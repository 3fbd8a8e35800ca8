/*
 * Ties the authored names of a bullet kind's settings to its members. The bullet reads the flight
 * and sound values, and the hit routines read the effects and what ends a run.
 */
#include "gameplay/combat/BulletData.h"

#include "framework/effects/FXPlayData.h"
#include "framework/effects/SoundAsset.h"
#include "gameplay/combat/Bullet.h"
#include "gameplay/combat/BulletHitRoutines.h"
#include "gameplay/session/FlowRoutines.h"
#include "gameplay/session/GameOverContextData.h"

namespace Korvane::Runvale {

void BulletData::Describe(Fields<BulletData>& fields) {
    fields.Add("availableProjectilePrefabs", &BulletData::availableProjectilePrefabs)
        .Add("disposeOnStageClear", &BulletData::disposeOnStageClear)
        .Add("moveSpeed", &BulletData::moveSpeed)
        .Add("maxDistanceInTiles", &BulletData::maxDistanceInTiles)
        .Add("flyingSound", &BulletData::flyingSound)
        .Add("flyingSoundDistance", &BulletData::flyingSoundDistance)
        .Add("flyingSoundLifetime", &BulletData::flyingSoundLifetime)
        .Add("onImpactFX", &BulletData::onImpactFX)
        .Add("onMissFX", &BulletData::onMissFX)
        .Require("onHitRoutine", &BulletData::onHitRoutine)
        .Add("onGameOverCinematicRoutine", &BulletData::onGameOverCinematicRoutine)
        .Add("gameOverContextData", &BulletData::gameOverContextData);
}

}  // namespace Korvane::Runvale
