/*
 * Spawns enemies in turn, each held back for a moment before it may move. A spawn draws the next
 * wait at once, but that wait runs down only while no enemy is being seen off. The enemy is
 * activated after its own delay and let go of once it is a tile away, which starts the wait again.
 * Both steps stand still while the game is paused or the point is not active.
 */
#include "gameplay/bots/EnemySpawnPoint.h"

#include "engine/core/Random.h"
#include "framework/settings/GameSettings.h"
#include "gameplay/bots/Enemy.h"

namespace Korvane::Runvale {

void EnemySpawnPoint::Describe(Fields<EnemySpawnPoint>& fields) {
    fields.Inherit<PatternActiveProp>()
        .Require("muzzle", &EnemySpawnPoint::muzzle)
        .Require("availableBotData", &EnemySpawnPoint::availableBotData)
        .Add("respawnDurationMin", &EnemySpawnPoint::respawnDurationMin)
        .Add("respawnDurationMax", &EnemySpawnPoint::respawnDurationMax)
        .Add("initialSpawnDurationFactor", &EnemySpawnPoint::initialSpawnDurationFactor)
        .Add("enemyActivateDelay", &EnemySpawnPoint::enemyActivateDelay)
        .Add("spawnOnStart", &EnemySpawnPoint::spawnOnStart)
        .Bind("SpawnEnemy", &EnemySpawnPoint::SpawnEnemy)
        .Bind("ActivateEnemy", &EnemySpawnPoint::ActivateEnemy);
}

void EnemySpawnPoint::SubInitialize() {
    lastSpawnedCharacter = nullptr;
    firstSpawn = false;
    // With the defaults, a draw of 4 to 8 seconds becomes a first wait of 1.2 to 2.4.
    currentTimeToSpawn = DrawRespawnDuration() * initialSpawnDurationFactor;
}

void EnemySpawnPoint::OnFrame() {
    // Comes before the check for activation, so the enemy can stand ready. The flag is set in the
    // same step, which keeps it to one.
    if (spawnOnStart && !std::exchange(firstSpawn, true)) SpawnEnemy();
    if (!activate || Time().scale == 0) return;
    if (Blackboard::i()->activePlayer) CountDown();
    if (lastSpawnedCharacter) SeeOffLastEnemy();
}

void EnemySpawnPoint::CountDown() {
    if (currentTimeToSpawn <= 0) {
        SpawnEnemy();
    } else if (!lastSpawnedCharacter) {
        currentTimeToSpawn -= Time().delta;
    }
}

void EnemySpawnPoint::SeeOffLastEnemy() {
    if (currentEnemyActivateDelay <= 0) ActivateEnemy();
    currentEnemyActivateDelay -= Time().delta;
    const float distance = Distance(lastSpawnedCharacter->Owner().Position(), Owner().Position());
    if (distance >= GameSettings::Instance().tileSize) lastSpawnedCharacter = nullptr;
}

void EnemySpawnPoint::SpawnEnemy() {
    const EnemyData& kind = *Rng().Pick(availableBotData);
    lastSpawnedCharacter =
        Instantiate(kind.prefab->Owner(), muzzle->Position(), muzzle->Rotation())->Find<EnemyController>();
    // The stage index is what the enemy later compares with a cleared stage.
    lastSpawnedCharacter->Initialize(StageIndex(), kind);
    currentTimeToSpawn = DrawRespawnDuration();
    currentEnemyActivateDelay = enemyActivateDelay;
}

void EnemySpawnPoint::ActivateEnemy() {
    // May be called when no enemy is waiting, and then does nothing.
    if (lastSpawnedCharacter) lastSpawnedCharacter->SetActivated(true);
}

float EnemySpawnPoint::DrawRespawnDuration() const {
    return Rng().Range(respawnDurationMin, respawnDurationMax);
}

}  // namespace Korvane::Runvale
