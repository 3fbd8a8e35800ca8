#pragma once

#include "gameplay/track/PatternContent.h"

namespace Korvane::Runvale {

/// A tile whose fire is out for one phase and burns for the next. The harm is done by what is authored in the fire.
class FireTile : public PatternTile {
public:
    static void Describe(Fields<FireTile>& fields);

    float PhaseTime() const { return phaseTime; }
    bool IsBurning() const { return fireOn; }
    /// Until the fire next lights or goes out.
    float SecondsToChange() const { return static_cast<float>(nextChange - Time().now); }

private:
    void OnLoaded() override;
    void SubInitialize() override;
    void OnDisableRoutine() override;
    void AssignParts() { fire = FindPart("Fire"); }
    void SetFireState(bool on);

    float phaseTime = 2;
    bool fireOn = false;
    Ref<SceneObject> fire;
    Task timer;
    double nextChange = 0;
};

}  // namespace Korvane::Runvale
