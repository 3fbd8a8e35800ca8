#pragma once

#include "engine/scene/SceneObject.h"

namespace Korvane {

/// Loads and puts up, in the current world, a scene with some of everything that can be drawn: a field of 270 tiles
/// with 80 props, a hopping figure, particles, and a panel with every widget. Returns its root.
Ref<SceneObject> BuildSampleScene();

}  // namespace Korvane
