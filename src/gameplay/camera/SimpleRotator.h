#pragma once

#include "engine/scene/Component.h"

namespace Korvane::Runvale {

enum class Space { World, Self };

/// Turns an object at a steady pace.
class SimpleRotator : public Component {
public:
    static void Describe(Fields<SimpleRotator>& fields);

private:
    void OnFrame() override;

    Ref<SceneObject> pivot;
    Vec3 speed{0};  ///< Degrees a second about each axis.
    Space space = Space::Self;
};

}  // namespace Korvane::Runvale
