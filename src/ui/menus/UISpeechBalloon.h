#pragma once

#include "engine/scene/Component.h"

namespace Korvane::Runvale {

/// Leans a balloon away from the sides of the screen. Its parent marks the speaker, at whom the tail keeps pointing.
class UISpeechBalloon : public Component {
public:
    static void Describe(Fields<UISpeechBalloon>& fields);

private:
    void OnAfterFrame() override;

    Ref<SceneObject> tail;  ///< A child.
    float reach = 0;        ///< How far the balloon's middle may be from its tail.
    float clearance = 0;    ///< The distance that its middle tries to keep from both sides.
};

}  // namespace Korvane::Runvale
