#pragma once

#include "framework/objects/MonoInstance.h"

namespace Korvane::Runvale {

class RosterCharacter;

/// Stands all characters in a row along x, and announces whenever the camera comes nearest to another one.
class RosterController : public MonoInstance<RosterController> {
public:
    static void Describe(Fields<RosterController>& fields);

private:
    void OnStartRoutine() override;
    void OnFrame() override;

    int FindNearestIndex() const;

    Ref<RosterCharacter> rosterPrefab;
    Ref<SceneObject> rosterCamera;

    int rosterCount = 0;
    int prevRosterIndex = 0;
};

}  // namespace Korvane::Runvale
