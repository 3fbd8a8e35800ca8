/*
 * Resolves an enemy's touch on a follower or a player. Both reactions first make sure that the
 * enemy and the victim's component exist, then play the attack effect and dispose the victim. Only
 * the player's reaction waits for the effect and then asks for the game over.
 */
#include "gameplay/combat/HitRoutines.h"

#include "gameplay/bots/Enemy.h"
#include "gameplay/bots/Follower.h"
#include "gameplay/combat/Impact.h"
#include "gameplay/session/GameOverContextData.h"

namespace Korvane::Runvale {
namespace {

/// Returns the seconds that the effect lasts.
float PlayAttack(const EnemyHitData& hit) {
    const FXPlayData* effect = hit.enemy->Controller().Data().onAttackFX;
    // The effect appears over the victim, but its height comes from the enemy's collider, so the
    // enemy's object must carry one.
    return effect ? PlayImpact(*effect, *hit.TargetGameObject(), *hit.enemy->Owner().Find<Collider>()) : 0;
}

}  // namespace

Routine OnEnemyHitFollowerRoutine::SubRoutine(EnemyHitData data) const {
    const Ref<Follower> follower = data.TargetGameObject()->Find<Follower>();
    if (!follower || !data.enemy) co_return;
    PlayAttack(data);
    follower->Dispose();
}

Routine OnEnemyHitPlayerRoutine::SubRoutine(EnemyHitData data) const {
    const Ref<Player> player = data.TargetGameObject()->Find<Player>();
    if (!player || !data.enemy) co_return;
    const EnemyData& kind = data.enemy->Controller().Data();
    // Made before the wait, since the enemy may be gone by the time the effect ends.
    const GameOverRequest request =
        MakeGameOverRequest(data.enemy->Owner(), kind.onGameOverCinematicRoutine, kind.gameOverContextData);

    const float duration = PlayAttack(data);
    player->Dispose();
    co_await Seconds(duration);
    Broadcast(request);
}

}  // namespace Korvane::Runvale
