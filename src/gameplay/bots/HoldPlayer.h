#pragma once

#include "engine/scene/Component.h"

namespace Korvane::Runvale {

class CharacterController;

/// Lets the enemy that it is on or below take a life from a player straight ahead. The probe goes out at its own
/// object's height. A player who has no life left is held on the spot until the camera has passed.
class HoldPlayer : public Component {
public:
    static void Describe(Fields<HoldPlayer>& fields);

    /// In world units.
    float Reach() const { return distance; }

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    float distance = 4;
    Ref<SceneObject> snare;  ///< A template that is put on the player to show that they are held.
    Ref<CharacterController> parent;
};

}  // namespace Korvane::Runvale
