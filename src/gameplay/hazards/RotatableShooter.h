#pragma once

#include "gameplay/track/PatternContent.h"
#include "messages/Forward.h"

namespace Korvane::Runvale {

class WeaponRotator;

/// A tile whose model throws a bullet halfway through each rest of its `WeaponRotator`, whichever stage is running.
class RotatableShooter : public PatternTile {
public:
    static void Describe(Fields<RotatableShooter>& fields);

    void AssignParts();
    /// Begins the model's "Throw", whose animation calls `Shoot`.
    void Fire();
    void Shoot();

private:
    void OnLoaded() override;
    void SubInitialize() override;
    void OnDisposeRoutine() override;
    void OnFrame() override;

    Ref<Bullet> bullet;
    float bulletDistance = 2;  ///< In tiles.
    float bulletMinSpeed = 4;
    bool halfPhase = false;  ///< Starts halfway through a rest, without a throw.

    bool fireBullet = true;  ///< A throw is due in this rest.
    Ref<WeaponRotator> weaponRotator;
    Ref<SceneObject> barrel;  ///< Bullets leave along its x axis.
};

/// The part of a shooter that turns and throws. It carries the animator.
class ShooterModel : public Component {
public:
    static void Describe(Fields<ShooterModel>& fields) { fields.Bind("Shoot", &ShooterModel::Shoot); }

    void Shoot() {
        if (shooter) shooter->Shoot();
    }

    Ref<RotatableShooter> shooter;
};

}  // namespace Korvane::Runvale
