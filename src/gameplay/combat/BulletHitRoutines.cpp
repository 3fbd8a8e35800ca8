/*
 * Carries out what a bullet's hit does to the thing it touched. The reactions share Impact, which
 * plays the kind's effect and may dispose the bullet, and then add their own consequence. Enemies
 * and followers are disposed straight away, while a player's end also leads to a game over request
 * after the effect. Miss reactions differ only in the effect they choose.
 */
#include "gameplay/combat/BulletHitRoutines.h"

#include "gameplay/bots/Enemy.h"
#include "gameplay/bots/Follower.h"
#include "gameplay/combat/Bullet.h"
#include "gameplay/combat/Impact.h"
#include "gameplay/session/GameOverContextData.h"

namespace Korvane::Runvale {
namespace {

template <class TCharacter>
void DisposeTarget(const BulletHitData& data) {
    // A target without that component is left alone.
    if (const Ref<TCharacter> character = data.TargetGameObject()->Find<TCharacter>()) character->Dispose();
}

}  // namespace

void OnBulletHitSubRoutine::Describe(Fields<OnBulletHitSubRoutine>& fields) {
    fields.Inherit<TagValidationRoutine>()
        .Add("disposeBullet", &OnBulletHitSubRoutine::disposeBullet)
        .Add("impactUseTargetPosition", &OnBulletHitSubRoutine::impactUseTargetPosition);
}

const FXPlayData* OnBulletHitSubRoutine::GetFxPlayData(const BulletData& kind) const {
    return kind.onImpactFX;
}

const FXPlayData* OnBulletMissRoutine::GetFxPlayData(const BulletData& kind) const {
    return kind.onMissFX;
}

// Returns 0 when the bullet is gone or its kind has no effect, so callers need not tell these
// cases apart.
float OnBulletHitSubRoutine::Impact(const BulletHitData& data) const {
    if (!data.bullet) return 0;
    float impactDuration = 0;
    if (const FXPlayData* effect = GetFxPlayData(*data.bullet->Data())) {
        const SceneObject& bullet = data.bullet->Owner();
        // At the target, the effect is placed by the collider's height and has no rotation.
        // Otherwise it takes the bullet's own pose, which is why the bullet is disposed only
        // afterwards.
        impactDuration = impactUseTargetPosition ? PlayImpact(*effect, data.target->Owner(), *data.target)
                                                 : effect->Play(bullet.Position(), bullet.Rotation());
    }
    if (disposeBullet) data.bullet->Dispose();
    return impactDuration;
}

Routine OnBulletHitSubRoutine::SubRoutine(BulletHitData data) const {
    Impact(data);
    co_return;
}

Routine OnBulletHitEnemyRoutine::SubRoutine(BulletHitData data) const {
    Impact(data);
    // This does not depend on the bullet: the enemy goes even if Impact found none.
    DisposeTarget<Enemy>(data);
    co_return;
}

Routine OnBulletHitFollowerRoutine::SubRoutine(BulletHitData data) const {
    Impact(data);
    DisposeTarget<Follower>(data);
    co_return;
}

Routine OnBulletHitPlayerRoutine::SubRoutine(BulletHitData data) const {
    if (!data.bullet) co_return;
    const Ref<SceneObject> target = data.TargetGameObject();
    const BulletData& kind = *data.bullet->Data();
    // Built before Impact and the player's disposal, while both the bullet and the target are
    // still in place.
    const GameOverRequest request =
        MakeGameOverRequest(*target, kind.onGameOverCinematicRoutine, kind.gameOverContextData);

    const float impactDuration = Impact(data);
    const Ref<Player> player = target->Find<Player>();
    // The effect has played by now, but a target without a Player does not end the run.
    if (!player) co_return;
    player->Dispose();
    // An effect of 0.8 seconds holds the request back that long. Without one, it goes out at once.
    if (impactDuration > 0) co_await Seconds(impactDuration);
    Broadcast(request);
}

}  // namespace Korvane::Runvale
