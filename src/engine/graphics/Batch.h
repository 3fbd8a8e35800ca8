#pragma once

#include <glm/gtc/type_precision.hpp>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/GroundCover.h"
#include "engine/graphics/Silhouette.h"

namespace Korvane {

/// A draw list as projected, coloured triangles. Faces are flat, few and large, so turning away those that cannot be
/// seen and lighting the rest here is far cheaper than leaving it to a rasteriser that may itself be software.
class Batch {
public:
    struct Vertex {
        Vec4 position;  ///< In clip space.
        glm::u8vec4 color;
    };

    /// In the order in which they are drawn.
    enum class Pass {
        Ground,      ///< Where shadows may fall.
        Shadow,      ///< Their colour multiplies the ground's, once however many overlap.
        Solid,       ///< Near to far.
        SeeThrough,  ///< Far to near.
    };

    struct Triangles {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    void Build(const DrawList& list);
    const Triangles& Of(Pass pass) const { return passes[static_cast<std::size_t>(pass)]; }

private:
    void AddFaces(const DrawItem& item);
    void AddShadow(const DrawItem& item);
    void PlaceCorners(std::span<const Vec3> local, const Mat4& matrix);
    void AddPolygon(Pass pass, Vec4 color);

    DrawList::View view;
    std::vector<const DrawList::Entry*> nearToFar;
    GroundCover cover;
    Silhouette silhouette;
    std::vector<Vec2> footprint;
    std::vector<Vec3> corners;  ///< Of the face in hand, in world space.
    std::array<Triangles, 4> passes;
};

}  // namespace Korvane
