#pragma once

#include "gameplay/tiles/TileInterfaces.h"
#include "gameplay/track/PatternContent.h"

namespace Korvane::Runvale {

/// A gate that a button tile lowers. Closed again whenever it returns to the pool.
class Door : public PatternProp, public ISwitchable {
public:
    static void Describe(Fields<Door>& fields);

    void SwitchOn() override;

private:
    void SubInitialize() override { AssignParts(); }
    void OnDisable() override;
    void AssignParts() { door = FindPart("Door"); }
    Routine ChangeDoorState(Vec3 end);

    float doorUpY = 2;
    float doorDownY = 0;
    Ref<SceneObject> door;
    bool doorOpened = false;
};

}  // namespace Korvane::Runvale
