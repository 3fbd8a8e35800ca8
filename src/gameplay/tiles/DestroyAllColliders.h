#pragma once

#include "engine/physics/Collider.h"

namespace Korvane::Runvale {

/// Destroys the object of whatever collider touches it.
class DestroyAllColliders : public Component {
    void OnContact(const Contact& contact) override {
        if (contact.stage == Contact::Stage::Enter && !contact.isFlat) contact.other->Owner().Destroy();
    }
};

}  // namespace Korvane::Runvale
