#pragma once

#include "gameplay/tiles/Markers.h"

namespace Korvane::Runvale {

class EnemyController;
class EnemyData;

/// Releases enemies one at a time while its stage runs. The wait for the next begins once the last is a tile away.
class EnemySpawnPoint : public BotEntrance {
public:
    static void Describe(Fields<EnemySpawnPoint>& fields);

    void SpawnEnemy();
    /// Lets the last enemy go without its delay.
    void ActivateEnemy();

    const SceneObject& Muzzle() const { return *muzzle; }
    /// At the least, since the wait stands still while the last enemy is near.
    float SecondsToSpawn() const { return currentTimeToSpawn; }

private:
    void SubInitialize() override;
    void OnFrame() override;
    void CountDown();
    void SeeOffLastEnemy();
    float DrawRespawnDuration() const;

    Ref<SceneObject> muzzle;
    std::vector<const EnemyData*> availableBotData;
    float respawnDurationMin = 4;
    float respawnDurationMax = 8;
    float initialSpawnDurationFactor = 0.3f;
    float enemyActivateDelay = 0.5f;
    bool spawnOnStart = false;  ///< One enemy appears as soon as the point is placed, and waits for the stage.

    bool firstSpawn = false;
    float currentTimeToSpawn = 0;
    float currentEnemyActivateDelay = 0;
    Ref<EnemyController> lastSpawnedCharacter;
};

}  // namespace Korvane::Runvale
