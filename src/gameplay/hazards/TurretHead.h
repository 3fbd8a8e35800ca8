#pragma once

#include "engine/scene/Component.h"

namespace Korvane {
class AnimatorStateData;
}

namespace Korvane::Runvale {

class TurretData;

/// Marks the part of a turret that rotates.
class TurretStand : public Component {};

/// The part of a turret that fires. This one launches a bullet.
class TurretHead : public Component {
public:
    static void Describe(Fields<TurretHead>& fields);

    /// Where bullets leave, and the way they go. A trap has none.
    Ref<SceneObject> Muzzle() const { return muzzle; }

    /// Whether the head has all that it needs to fire with `data`.
    virtual bool CanFire(const TurretData& data) const;
    /// Returns whether it fired.
    virtual bool Fire(const TurretData& data, int stageIndex);
    /// Called on every frame on which the turret's stage is not running.
    virtual void StandDown() {}

private:
    Ref<SceneObject> muzzle;
    const AnimatorStateData* shootMotion = nullptr;
};

}  // namespace Korvane::Runvale
