#pragma once

#include "gameplay/bots/Enemy.h"

namespace Korvane::Runvale {

/// An enemy that shoots at a player who stands straight ahead of it, in range and in the open.
class Slime : public Enemy {
public:
    static void Describe(Fields<Slime>& fields);

    /// Does nothing unless a shot is due and the player is in the line of fire.
    void Fire();

    /// In world units.
    float AttackRange() const;
    float BulletSpeed() const { return bulletSpeed; }
    /// Until it can shoot again.
    float SecondsToFire() const { return timeToFire; }

private:
    void OnLoaded() override;
    void OnStartRoutine() override { timeToFire = attackTime; }
    void OnFrame() override;

    float attackTime = 1;
    int attackTileRange = 2;
    int bulletRange = 3;  ///< In tiles.
    float bulletSpeed = 10;
    Ref<SceneObject> barrel;
    Ref<Bullet> bullet;

    bool playerInRange = false;
    float timeToFire = 0;
    float distanceToPlayer = std::numeric_limits<float>::max();
};

}  // namespace Korvane::Runvale
