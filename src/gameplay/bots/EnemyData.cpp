/*
 * Loads what is special to enemies on top of the bot fields, such as the routines for hits and for
 * a lost run. Loading fails if the prefab has no Enemy.
 */
#include "gameplay/bots/EnemyData.h"

#include "gameplay/bots/Enemy.h"
#include "gameplay/combat/HitRoutines.h"
#include "gameplay/session/FlowRoutines.h"
#include "gameplay/session/GameOverContextData.h"

namespace Korvane::Runvale {

void EnemyData::Describe(Fields<EnemyData>& fields) {
    fields.Inherit<BotData>()
        .Require("onHitRoutine", &EnemyData::onHitRoutine)
        .Require("onRingOutRoutine", &EnemyData::onRingOutRoutine)
        .Require("onFallOutRoutine", &EnemyData::onFallOutRoutine)
        .Require("onGameOverCinematicRoutine", &EnemyData::onGameOverCinematicRoutine)
        .Require("gameOverContextData", &EnemyData::gameOverContextData);
}

void EnemyData::OnLoaded() {
    BotData::OnLoaded();
    if (!prefab.As<Enemy>()) throw InvalidData("\"prefab\" must carry an Enemy");
}

// Turning the enemy routine into its base type needs the full class, which the header only
// declares.
const OnCharacterRingOutRoutine& EnemyData::OnRingOutRoutine() const {
    return *onRingOutRoutine;
}

const OnCharacterFallOutRoutine& EnemyData::OnFallOutRoutine() const {
    return *onFallOutRoutine;
}

}  // namespace Korvane::Runvale
