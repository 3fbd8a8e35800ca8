#pragma once

#include <span>

#include "engine/graphics/Shape.h"

namespace Korvane {

/// Flat convex faces, each of one colour.
struct Mesh {
    struct Face {
        Vec3 normal;
        float offset;  ///< Of the face's plane from the origin, along the normal.
        Paint paint;
        std::uint32_t firstCorner;
        std::uint32_t cornerCount;
    };

    std::vector<Face> faces;
    std::vector<Vec3> corners;
    /// The corners of each shape that casts a shadow, largest first.
    std::vector<std::vector<Vec3>> casters;

    std::span<const Vec3> CornersOf(const Face& face) const { return {&corners[face.firstCorner], face.cornerCount}; }
    int TriangleCount() const { return static_cast<int>(corners.size() - 2 * faces.size()); }
};

/// The faces of `shapes` that can be seen from outside. Where two lie in one plane, the later shape's shows.
Mesh BuildMesh(std::span<const Shape> shapes);

}  // namespace Korvane
