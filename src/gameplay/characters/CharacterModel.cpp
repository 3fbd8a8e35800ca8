/*
 * Drives a character's animator and turns its body toward targets. Requested animations pass
 * through a table of replacement names first, and a model without an animator ignores them. Firing
 * runs as a routine over several frames: it picks a target once, faces it, launches a bullet, goes
 * on facing it and then resets the rotation.
 */
#include "gameplay/characters/CharacterModel.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "framework/animation/AnimatorParamData.h"
#include "gameplay/bots/Enemy.h"
#include "gameplay/combat/Bullet.h"
#include "gameplay/session/Blackboard.h"
#include "gameplay/tiles/Markers.h"

namespace Korvane::Runvale {

void CharacterModel::OnCreate() {
    myAnimator = Owner().Find<Animator>();
    const Ref<MuzzlePivot> pivot = Owner().FindInChildren<MuzzlePivot>();
    // Without a pivot the bullet starts from the model's own object, so FireRoutine has a muzzle
    // to dereference either way.
    myMuzzle = pivot ? pivot->Owner() : Owner();
}

void CharacterModel::Rebind() {
    if (myAnimator) myAnimator->Rebind();
}

void CharacterModel::SetParam(const AnimatorParamData* data, int layer) {
    if (myAnimator && data) myAnimator->Play(ReplaceParamName(data->paramName), layer);
}

const std::string& CharacterModel::ReplaceParamName(const std::string& originalName) const {
    const auto replacement = replaceTriggerNameDictionary.find(originalName);
    // The result refers to the caller's string or to the table's entry, so it must not outlive
    // either of them.
    return replacement == replaceTriggerNameDictionary.end() ? originalName : replacement->second;
}

void CharacterModel::ChangeSpeed(float value) {
    if (myAnimator) myAnimator->SetSpeed(value);
}

void CharacterModel::LookAtTarget(Ref<SceneObject> target) {
    if (target) Owner().LookAt({target->Position().x, Owner().Position().y, target->Position().z});
}

void CharacterModel::Fire(const BulletData& bulletData, float delay, float duration) {
    // The routine holds only the address of the bullet data, which therefore has to last beyond
    // the aiming delay.
    StartRoutine(FireRoutine(&bulletData, delay, duration));
}

Routine CharacterModel::FireRoutine(const BulletData* bulletData, float delay, float duration) {
    if (Enemy::EnemyList().empty()) co_return;
    const auto distance = [this](Ref<Enemy> enemy) {
        return DistanceSquared(enemy->Owner().Position(), Owner().Position());
    };
    // The minimum needs a list that is not empty, which the check above ensures. The choice is
    // final: an enemy that comes closer during the delay is not considered.
    const Ref<SceneObject> target = std::ranges::min(Enemy::EnemyList(), {}, distance)->Owner();

    co_await Face(target, delay);
    // The target may vanish while the model aims. No bullet is launched then, but the rotation is
    // still reset.
    if (target) {
        Bullet::Launch(*bulletData, Blackboard::i()->StageIndex(), *myMuzzle);
        co_await Face(target, duration);
    }
    ResetRotation();
}

Routine CharacterModel::Face(Ref<SceneObject> target, float seconds) {
    for (float elapsed = 0; target && elapsed < seconds;) {
        LookAtTarget(target);
        elapsed += Time().delta;
        co_await NextFrame();
    }
}

}  // namespace Korvane::Runvale
