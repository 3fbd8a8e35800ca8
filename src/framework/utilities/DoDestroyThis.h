#pragma once

#include "engine/scene/Component.h"

namespace Korvane {

/// Lets an event list or an animation event destroy the object.
class DoDestroyThis : public Component {
public:
    static void Describe(Fields<DoDestroyThis>& fields) { fields.Bind("DestroyNow", &DoDestroyThis::DestroyNow); }

    void DestroyNow() { Owner().Destroy(); }
};

}  // namespace Korvane
