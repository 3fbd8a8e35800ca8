/*
 * Marks covered squares as bits, one bitset per row of z, then answers whether a lower face is out
 * of sight. `Reset` must come first, as it sets the corner and height that both other methods
 * measure from. Apart from a small tolerance, `Add` rounds inwards and `Hides` outwards, so a
 * square in doubt counts against hiding.
 */
#include "engine/graphics/GroundCover.h"

namespace Korvane {

namespace {

constexpr float Tolerance = 0.01f;

Vec2 FromAbove(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace

void GroundCover::Reset(Vec3 center) {
    constexpr int Half = Side / 2;
    // Rounded, so that the squares start at whole world coordinates.
    origin = {std::round(center.x) - Half, center.y, std::round(center.z) - Half};
    rows.fill({});
}

void GroundCover::Add(std::span<const Vec3> corners) {
    if (corners.size() != 4) return;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Vec3 edge = glm::abs(corners[corner] - corners[(corner + 1) % corners.size()]);
        if (std::min(edge.x, edge.z) > Tolerance || std::abs(corners[corner].y - origin.y) > Tolerance) return;
    }
    const Vec2 a = FromAbove(corners[0] - origin);
    const Vec2 b = FromAbove(corners[2] - origin);
    // A face from 2 to 4.5 covers squares 2 and 3; the half square is dropped.
    const glm::ivec2 first = glm::clamp(glm::ceil(glm::min(a, b) - Tolerance), 0.f, float{Side});
    const glm::ivec2 end = glm::clamp(glm::floor(glm::max(a, b) + Tolerance), 0.f, float{Side});
    if (end.x <= first.x) return;
    const Row covered = Between(first.x, end.x);
    for (int row = first.y; row < end.y; ++row) rows[row] |= covered;
}

bool GroundCover::Hides(std::span<const Vec3> corners, Vec4 eye) const {
    if (eye.y - origin.y * eye.w <= Tolerance) return false;
    Vec2 least{std::numeric_limits<float>::max()};
    Vec2 most{std::numeric_limits<float>::lowest()};
    for (const Vec3& corner : corners) {
        const float depth = origin.y - corner.y;
        if (depth < -Tolerance) return false;
        const Vec3 toEye = Vec3(eye) - corner * eye.w;
        // Where the line from the corner to the eye meets the plane: for a corner 1 below and an
        // eye 4 above, a fifth of the way.
        const Vec2 crossing = FromAbove(corner + toEye * (depth / toEye.y) - origin);
        least = glm::min(least, crossing);
        most = glm::max(most, crossing);
    }
    if (std::min(least.x, least.y) < 0 || std::max(most.x, most.y) > Side) return false;
    const glm::ivec2 first = glm::floor(least + Tolerance);
    const glm::ivec2 end = glm::ceil(most - Tolerance);
    // An empty range would pass as fully covered.
    if (end.x <= first.x || end.y <= first.y) return false;
    const Row needed = Between(first.x, end.x);
    return std::all_of(rows.begin() + first.y, rows.begin() + end.y,
                       [&](const Row& row) { return (row & needed) == needed; });
}

}  // namespace Korvane
