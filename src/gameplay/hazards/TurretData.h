#pragma once

#include "engine/assets/Asset.h"

namespace Korvane::Runvale {

class BulletData;

/// Clockwise seen from above, a quarter turn apart.
enum class TurretDirection { FRONT, RIGHT, BACK, LEFT };

/// What a turret fires, and its rhythm: it reloads, gives notice, waits and fires. Each wait is drawn from its range.
class TurretData : public Asset {
public:
    static void Describe(Fields<TurretData>& fields);

    std::vector<const BulletData*> availableProjectileData;  ///< A trap needs none.
    float reloadDurationMin = 2;
    float reloadDurationMax = 2;
    float notifyDurationMin = 0.5f;
    float notifyDurationMax = 1.5f;

private:
    void OnLoaded() override;
};

class LinearTurretData : public TurretData {};

class RotaryTurretData : public TurretData {
public:
    static void Describe(Fields<RotaryTurretData>& fields);

    /// The stand is authored facing the first. With fewer than two it never turns.
    std::vector<TurretDirection> standCycle;
    bool rotateClockwise = true;
    bool rotateInSingleDirection = true;  ///< Otherwise it swings back and forth through the cycle.
};

}  // namespace Korvane::Runvale
