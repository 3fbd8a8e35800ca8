#pragma once

#include "framework/pool/PoolObject.h"
#include "gameplay/combat/BulletData.h"
#include "messages/SessionMessages.h"

namespace Korvane::Runvale {

/// Flies straight ahead until its range is used up and reports whatever it touches. One that is authored with data
/// whose speed is 0 just stays where it is and does harm, as a flame or a blade does.
class Bullet : public PoolObject {
public:
    static void Describe(Fields<Bullet>& fields);

    /// Fires one of the kind's looks from the muzzle's pose, in the game scene. The kind must have a look.
    static Bullet& Launch(const BulletData& kind, int stageIndex, const SceneObject& muzzle);

    /// Call it right after taking the bullet from the pool.
    void Initialize(int stage, const BulletData& kind);
    /// Gives this flight a range and a speed other than its kind's.
    void SetFlight(float distanceInTiles, float speed) { ownFlight = {distanceInTiles, speed}; }

    int StageIndex() const { return stageIndex; }
    /// Null for a bullet that has been given none, which neither moves nor does harm.
    const BulletData* Data() const { return data; }
    float Speed() const { return ownFlight ? ownFlight->speed : data->moveSpeed; }
    /// In world units.
    float RangeLeft() const;

private:
    struct Flight {
        float distanceInTiles;
        float speed;
    };

    void DoSubscribeEvents() override;
    void OnResetRoutine() override;
    void OnDisableRoutine() override { UnsubscribeEvents(); }
    void OnDisposeRoutine() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnStageClear(const StageClearData& cleared);

    bool CanFly() const;
    void Move(float seconds);
    void PlayFlyingSoundNearPlayer();

    const BulletData* data = nullptr;
    int stageIndex = 0;
    std::optional<Flight> ownFlight;
    float currentMoveDistance = 0;
    float secondsFlownEarly = 0;  ///< The part of this frame that its physics steps have flown already.
    bool flyingSoundPlayed = false;
};

}  // namespace Korvane::Runvale
