#pragma once

#include "gameplay/hazards/TurretData.h"
#include "gameplay/hazards/TurretHead.h"
#include "gameplay/track/PatternActiveProp.h"

namespace Korvane::Runvale {

/// While its stage runs, it reloads, gives notice to the notifiers of the pattern that it lies in, waits and fires.
class Turret : public PatternActiveProp {
public:
    virtual const TurretData& Data() const = 0;
    TurretHead& Head() const { return *head; }
    SceneObject& Stand() const { return stand->Owner(); }
    /// At the least, while the turret is activated.
    virtual float SecondsToFire() const { return ReloadLeft() + NoticeLeft(); }

protected:
    void SubInitialize() override { ResetTurretTimer(); }

    void ResetTurretTimer();
    float ReloadLeft() const { return std::max(reloadDuration - reloadDelta, 0.f); }
    float NoticeLeft() const { return std::max(notifyDuration - notifyDelta, 0.f); }
    /// Spends this frame on giving notice or on the wait after it. False once both are done.
    bool Announce();
    bool FireHead() { return head->Fire(Data(), StageIndex()); }

    float reloadDelta = 0;
    float reloadDuration = 0;

private:
    /// One frame of an activated turret.
    virtual void Step() = 0;

    void OnLoaded() override;
    void OnAwakeRoutine() override { AssignParts(); }
    void OnFrame() final;
    void AssignParts();
    void Notify();

    Ref<TurretHead> head;
    Ref<TurretStand> stand;
    float notifyDelta = 0;
    float notifyDuration = 0;
    bool notified = false;
};

/// Gives a turret the class of its data.
template <class TTurretData>
class TurretOf : public Turret {
public:
    static void Describe(Fields<TurretOf>& fields) {
        fields.template Inherit<PatternActiveProp>().Require("data", &TurretOf::data);
    }

    const TTurretData& Data() const final { return *data; }

private:
    const TTurretData* data = nullptr;
};

/// Keeps its head aimed at the player.
class LinearTurret : public TurretOf<LinearTurretData> {
    void Step() override;
    void AimAt(Vec3 position) const;
};

}  // namespace Korvane::Runvale
