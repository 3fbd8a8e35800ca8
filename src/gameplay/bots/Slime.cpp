/*
 * Checks each frame whether the target is straight ahead and in range, then fires once the
 * countdown has run out and nothing blocks the line. `OnFrame` leaves its findings in
 * `playerInRange` and `distanceToPlayer`, and `Fire` relies on them.
 */
#include "gameplay/bots/Slime.h"

#include "framework/settings/GameSettings.h"
#include "gameplay/characters/CharacterCasts.h"
#include "gameplay/combat/Bullet.h"

namespace Korvane::Runvale {

void Slime::Describe(Fields<Slime>& fields) {
    fields.Add("attackTime", &Slime::attackTime)
        .Add("attackTileRange", &Slime::attackTileRange)
        .Add("bulletRange", &Slime::bulletRange)
        .Add("bulletSpeed", &Slime::bulletSpeed)
        .Require("barrel", &Slime::barrel)
        .Require("bullet", &Slime::bullet);
}

void Slime::OnLoaded() {
    Enemy::OnLoaded();
    if (!bullet->Data()) throw InvalidData("\"bullet\" must carry its data");
}

float Slime::AttackRange() const {
    return GameSettings::Instance().tileSize * static_cast<float>(attackTileRange);
}

void Slime::OnFrame() {
    // Counts down ahead of the early return, so reloading goes on without a target. Zero or less
    // means ready.
    timeToFire -= Time().delta;
    const EnemyController& own = Controller();
    const Ref<SceneObject> target = own.Target();
    if (!target || Time().scale == 0 || (!own.IsIdle() && own.Data().Jumps())) return;

    const Vec3 toPlayer = target->Position() - Owner().Position();
    distanceToPlayer = glm::length(toPlayer);
    // The dot product of two unit vectors is the cosine of their angle: 1 straight ahead, 0 at the
    // side, -1 behind.
    const bool straightAhead = Approximately(glm::dot(Owner().Forward(), Normalized(toPlayer)), 1.f);
    playerInRange = straightAhead && distanceToPlayer <= AttackRange();
    Fire();
}

void Slime::Fire() {
    if (!playerInRange || timeToFire > 0) return;
    const Vec3 from = Owner().Position();
    const Vec3 to = from + Owner().Forward() * distanceToPlayer;
    if (CastForObstacle(Controller().Data(), *Owner().Find<Collider>(), from, to)) return;

    const Ref<Bullet> shot = bullet->Spawn(barrel->Position(), barrel->Rotation()).As<Bullet>();
    shot->SetFlight(static_cast<float>(bulletRange), bulletSpeed);
    // Set only after a shot, so a blocked line is tried again without a new wait.
    timeToFire = attackTime;
}

}  // namespace Korvane::Runvale
