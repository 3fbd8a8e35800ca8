#pragma once

#include <span>

#include "engine/scene/SceneObject.h"

namespace Korvane {

/// Lays the objects out from `offset` along the axes on which `direction` is not zero, that far apart: as a line, in
/// rows or in layers. A row holds one object more than the whole part of the square root of their number (of the cube
/// root, in layers). A zero direction places nothing.
void Distribute(std::span<const Ref<SceneObject>> objects, Vec3 direction, Vec3 offset, bool isInWorldSpace);

}  // namespace Korvane
