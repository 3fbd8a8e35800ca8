#pragma once

#include "gameplay/hazards/TurretHead.h"

namespace Korvane {
class SoundAsset;
}

namespace Korvane::Runvale {

/// A turret head that moves a blade: out at one firing and back at the next. The harm is done by what is authored on
/// the blade. Every movement takes one second, of which a speed above 1 needs only the first part.
class Trap : public TurretHead {
public:
    static void Describe(Fields<Trap>& fields);

    bool CanFire(const TurretData&) const override { return true; }
    /// Only an attack counts as having fired. Does nothing during a movement.
    bool Fire(const TurretData& data, int stageIndex) override;
    /// Takes the blade back, so that a trap that has stopped bars nobody's way.
    void StandDown() override;

    const SceneObject& Blade() const { return *handle; }
    /// Changes at the end of a movement.
    bool IsAttacking() const { return attacking; }
    bool IsStateChanging() const { return stateChanging; }

private:
    /// Puts the blade at `t` of the way between two values; `t` may be above 1.
    virtual void Pose(SceneObject& blade, float from, float to, float t) const = 0;

    void OnEnable() override;
    void Release();
    void Play(const SoundAsset* sound) const;
    Routine ChangeStateRoutine(float from, float to, float speed);

    Ref<SceneObject> handle;
    float attackValue = 0;
    float attackSpeed = 0.2f;
    const SoundAsset* attackSound = nullptr;
    float releaseValue = -90;
    float releaseSpeed = 1;
    const SoundAsset* releaseSound = nullptr;
    std::optional<float> hearingDistance;

    bool attacking = false;
    bool stateChanging = false;
};

/// Its values are angles about the handle's local y axis.
class ChoppingBlock : public Trap {
    void Pose(SceneObject& blade, float from, float to, float t) const override;
};

/// Its values are heights.
class Spikes : public Trap {
    void Pose(SceneObject& blade, float from, float to, float t) const override;
};

}  // namespace Korvane::Runvale
