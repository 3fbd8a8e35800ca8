/*
 * Reports an initialized enemy's touches as messages, and stops the enemy when its own stage is
 * cleared.
 */
#include "gameplay/bots/Enemy.h"

#include "engine/physics/Collider.h"

namespace Korvane::Runvale {

void Enemy::OnEnableRoutine() {
    subscriptions.Add(&Enemy::OnGetGunshot);
    subscriptions.Add(&Enemy::OnStageClear);
}

void Enemy::OnTriggerEnter(Collider& other) {
    if (IsInitialized()) Broadcast(EnemyHitData{this, other});
}

void Enemy::OnStageClear(const StageClearData& data) {
    // Enemies of other stages receive this message too and carry on.
    if (data.stageIndex == Controller().StageIndex()) Controller().SetActivated(false);
}

}  // namespace Korvane::Runvale
