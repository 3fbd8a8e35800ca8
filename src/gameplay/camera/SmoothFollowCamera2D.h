#pragma once

#include "engine/scene/Component.h"

namespace Korvane::Runvale {

/// Eases after a target over the ground plane, within optional limits to either side.
class SmoothFollowCamera2D : public Component {
public:
    static void Describe(Fields<SmoothFollowCamera2D>& fields);

private:
    void OnFrame() override;

    Ref<SceneObject> target;
    Vec3 targetOffset{0};
    float smoothTime = 0.15f;  ///< In frames.
    bool horizontalMaxEnabled = false;
    float horizontalMax = 0;
    bool horizontalMinEnabled = false;
    float horizontalMin = 0;
    Vec3 velocity{0};
};

}  // namespace Korvane::Runvale
