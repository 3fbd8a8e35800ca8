#pragma once

#include "framework/routines/TagRoutines.h"
#include "messages/HitMessages.h"

namespace Korvane {
class FXPlayData;
}

namespace Korvane::Runvale {

class BulletData;

/// A bullet's reaction to one kind of target: an effect and, as a rule, the end of the bullet.
class OnBulletHitSubRoutine : public TagValidationRoutine<BulletHitData> {
public:
    static void Describe(Fields<OnBulletHitSubRoutine>& fields);

protected:
    Routine SubRoutine(BulletHitData data) const override;
    virtual const FXPlayData* GetFxPlayData(const BulletData& kind) const;

    /// What all these reactions begin with. Returns the seconds that the effect lasts.
    float Impact(const BulletHitData& data) const;

private:
    bool disposeBullet = true;
    bool impactUseTargetPosition = false;
};

/// For things that a bullet does no harm to.
class OnBulletMissRoutine : public OnBulletHitSubRoutine {
    const FXPlayData* GetFxPlayData(const BulletData& kind) const override;
};
class OnBulletHitBarrierRoutine : public OnBulletMissRoutine {};
class OnBulletHitBulletRoutine : public OnBulletMissRoutine {};
class OnBulletHitDestructibleRoutine : public OnBulletMissRoutine {};
class OnBulletHitOtherRoutine : public OnBulletMissRoutine {};

class OnBulletHitEnemyRoutine : public OnBulletHitSubRoutine {
    Routine SubRoutine(BulletHitData data) const override;
};

class OnBulletHitFollowerRoutine : public OnBulletHitSubRoutine {
    Routine SubRoutine(BulletHitData data) const override;
};

/// Disposes the player, and ends the run once the effect has played.
class OnBulletHitPlayerRoutine : public OnBulletHitSubRoutine {
    Routine SubRoutine(BulletHitData data) const override;
};

class OnBulletHitRoutine : public TagRoutingRoutine<BulletHitData, OnBulletHitSubRoutine> {};

}  // namespace Korvane::Runvale
