#include "framework/utilities/Distribute.h"

namespace Korvane {

namespace {

/// One step along each axis that is in use, in the order x, y, z.
std::vector<Vec3> StepsOf(Vec3 direction) {
    std::vector<Vec3> steps;
    for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
        if (glm::dot(axis, direction) != 0) steps.push_back(axis * direction);
    }
    return steps;
}

}  // namespace

void Distribute(std::span<const Ref<SceneObject>> objects, Vec3 direction, Vec3 offset, bool isInWorldSpace) {
    const std::vector<Vec3> steps = StepsOf(direction);
    if (steps.empty()) return;
    const float root = std::pow(static_cast<float>(objects.size()), 1 / static_cast<float>(steps.size()));
    const std::size_t perRow = static_cast<std::size_t>(root) + 1;

    for (std::size_t index = 0; index < objects.size(); ++index) {
        // The index, written in base `perRow`, gives column, row and layer.
        Vec3 position = offset;
        for (std::size_t digits = index; const Vec3& step : steps) {
            position += step * static_cast<float>(digits % perRow);
            digits /= perRow;
        }
        if (isInWorldSpace) {
            objects[index]->SetPosition(position);
        } else {
            objects[index]->SetLocalPosition(position);
        }
    }
}

}  // namespace Korvane
