#pragma once

#include "gameplay/hazards/Turret.h"

namespace Korvane::Runvale {

/// After each reload, turns its stand to the next direction of its cycle before it gives notice and fires.
class RotaryTurret : public TurretOf<RotaryTurretData> {
public:
    float SecondsToFire() const override { return NoticeLeft() + (rotationDone && fired ? ReloadLeft() : 0); }

private:
    void SubInitialize() override;
    void OnDisableRoutine() override;
    void Step() override;

    /// Moves on in the cycle and returns the degrees to turn by.
    float NextDirection();
    Routine Turn(float degrees);
    void EndTurn();

    bool rotateClockwise = true;
    int directionIndex = 0;
    int standStateChanges = 0;
    bool rotationDone = true;
    bool fired = true;
    std::optional<Quat> turnEnd;  ///< Set while the stand turns.
};

class WeaponStand : public RotaryTurret {};

}  // namespace Korvane::Runvale
