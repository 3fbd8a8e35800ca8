#include "engine/graphics/Shape.h"

namespace Korvane {

std::vector<Vec3> Shape::Corners() const {
    // A flat side faces +z, and the outline is stretched until it touches the unit square: four sides make a box.
    std::vector<Vec2> outline;
    Vec2 reach{0};
    for (int corner = 0; corner < sides; ++corner) {
        const float angle = Pi * static_cast<float>(2 * corner + 1) / static_cast<float>(sides);
        reach = glm::max(reach, glm::abs(outline.emplace_back(std::sin(angle), std::cos(angle))));
    }
    std::vector<Vec3> corners(2 * outline.size());
    for (std::size_t corner = 0; corner < outline.size(); ++corner) {
        const Vec2 bottom = outline[corner] / reach * 0.5f;
        const Vec2 top = bottom * topScale + topShift;
        corners[corner] = matrix * Vec4(bottom.x, -0.5f, bottom.y, 1);
        corners[corner + outline.size()] = matrix * Vec4(top.x, 0.5f, top.y, 1);
    }
    return corners;
}

}  // namespace Korvane
