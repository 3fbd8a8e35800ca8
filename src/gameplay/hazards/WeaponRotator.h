#pragma once

#include "engine/scene/Component.h"

namespace Korvane::Runvale {

/// Rests for a phase, turns a stand to face the player, and rests again. It knows only the player that was there when
/// it was created.
class WeaponRotator : public Component {
public:
    static void Describe(Fields<WeaponRotator>& fields);

    float PhaseTime() const { return phaseTime; }

    Ref<SceneObject> stand;
    float currentTimeInPosition = 0;  ///< Seconds at rest since the last turn.

private:
    void OnLoaded() override;
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    Routine TurnToTarget();

    float phaseTime = 2;
    Ref<SceneObject> target;
    bool inPosition = true;
    Task turn;
};

}  // namespace Korvane::Runvale
