#pragma once

#include "engine/scene/Component.h"

namespace Korvane {

/// Destroys its object `delay` seconds of game time after its first frame.
class TimedDestroy : public Component {
public:
    static void Describe(Fields<TimedDestroy>& fields) { fields.Add("delay", &TimedDestroy::delay); }

    float delay = 0;

protected:
    void OnFirstFrame() override { Owner().DestroyAfter(delay); }
};

}  // namespace Korvane
