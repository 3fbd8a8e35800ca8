/*
 * Turns shapes into the faces worth drawing by treating each shape as a convex solid bounded by
 * planes. `BuildMesh` makes all solids first, since a later one can hide an earlier one's face,
 * then goes through them in order. A face that stays gets its layer from the solids before it and
 * is appended, raised to match. The casters come straight from the shapes, whatever becomes of
 * their faces.
 */
#include "engine/graphics/Mesh.h"

namespace Korvane {

namespace {

constexpr float Tolerance = 1e-3f;
/// How far a face is raised over an earlier one in its plane: enough for the depth buffer, too little to be seen.
constexpr float Lift = 0.004f;

struct Polygon {
    std::vector<Vec3> corners;
    Vec3 normal;
    float offset;
    int layer = 0;  ///< How many faces in the same plane it has to show above.

    float HeightOf(Vec3 point) const { return glm::dot(normal, point) - offset; }
    // The normals must point the same way, so boxes that touch back to back share no plane here.
    bool SharesPlaneWith(const Polygon& other) const {
        return glm::dot(normal, other.normal) > 1 - Tolerance && std::abs(HeightOf(other.corners[0])) < Tolerance;
    }
};

/// A shape as the space behind all its faces.
struct Solid {
    explicit Solid(const Shape& shape) : paint(shape.paint), corners(shape.Corners()) {
        // The corners come as two rings of `sides` each; a side face joins the same two places in
        // both.
        const auto middle = corners.begin() + shape.sides;
        AddFace({corners.begin(), middle});
        AddFace({middle, corners.end()});
        for (int side = 0; side < shape.sides; ++side) {
            const int next = (side + 1) % shape.sides;
            AddFace({corners[side], corners[next], middle[next], middle[side]});
        }
    }

    // The solid is convex, so a face whose corners are all inside lies inside as a whole.
    bool Contains(const std::vector<Vec3>& points, float margin) const {
        return std::ranges::all_of(faces, [&](const Polygon& face) {
            return std::ranges::all_of(points, [&](Vec3 point) { return face.HeightOf(point) <= margin; });
        });
    }

    /// Whether all of `points` lie on or beyond one of the faces other than `ignored`.
    bool Excludes(const std::vector<Vec3>& points, const Polygon& ignored) const {
        return std::ranges::any_of(faces, [&](const Polygon& face) {
            return &face != &ignored &&
                   std::ranges::all_of(points, [&](Vec3 point) { return face.HeightOf(point) > -Tolerance; });
        });
    }

    const Polygon* FaceInPlaneOf(const Polygon& other) const {
        const auto found = std::ranges::find_if(faces, [&](auto& face) { return face.SharesPlaneWith(other); });
        return found == faces.end() ? nullptr : &*found;
    }

    Paint paint;
    std::vector<Vec3> corners;
    std::vector<Polygon> faces;

private:
    /// A tapered top shrinks some faces to triangles, and some to nothing.
    void AddFace(std::vector<Vec3> outline) {
        const auto coincide = [](Vec3 a, Vec3 b) { return Distance(a, b) < Tolerance; };
        outline.erase(std::unique(outline.begin(), outline.end(), coincide), outline.end());
        Vec3 area{0};
        for (std::size_t corner = 2; corner < outline.size(); ++corner) {
            area += glm::cross(outline[corner - 1] - outline[0], outline[corner] - outline[0]);
        }
        // The length is twice the outline's area. Near 0 the face has shrunk away and has no
        // usable normal.
        if (glm::length(area) < Tolerance * Tolerance * 10) return;

        float inwards = 0;
        // The shape's corners should lie behind the face. If they add up to the front, the normal
        // is turned round, which keeps it outward in a mirrored shape too.
        for (const Vec3& corner : corners) inwards += glm::dot(area, corner - outline[0]);
        const Vec3 normal = glm::normalize(inwards > 0 ? -area : area);
        const float offset = glm::dot(normal, outline[0]);
        faces.push_back({std::move(outline), normal, offset});
    }
};

bool IsHidden(const Polygon& face, const Solid& owner, const std::vector<Solid>& solids) {
    return std::ranges::any_of(solids, [&](const Solid& other) {
        if (&other == &owner || other.paint.color.a < 1 || !other.Contains(face.corners, Tolerance)) return false;
        // Of two equal opaque boxes, the first loses all its faces to the second, which keeps its
        // own. An earlier solid still hides a face within it or back to back with it, but not one
        // flush with its surface.
        return &other > &owner || !other.FaceInPlaneOf(face);
    });
}

int LayerOf(const Polygon& face, const Solid& owner, std::span<const Solid> earlier) {
    int layer = 0;
    for (const Solid& other : earlier) {
        const Polygon* below = other.FaceInPlaneOf(face);
        // `Excludes` tries the planes of one solid only, so both are asked before the faces count
        // as overlapping.
        if (!below || other.Excludes(face.corners, *below) || owner.Excludes(below->corners, face)) continue;
        // Earlier layers are already set: three faces that all overlap get 0, 1 and 2, and the
        // last is raised by 0.008.
        layer = std::max(layer, below->layer + 1);
    }
    return layer;
}

std::vector<std::vector<Vec3>> CastersOf(std::span<const Shape> shapes) {
    std::vector<Shape> casting;
    std::ranges::copy_if(shapes, std::back_inserter(casting),
                         [](const Shape& shape) { return shape.castsShadow && shape.paint.color.a >= 1; });
    // The determinant stands for volume, leaving out any taper. It is negative for a mirrored
    // shape, hence `abs`.
    std::ranges::stable_sort(casting, std::greater(),
                             [](const Shape& shape) { return std::abs(glm::determinant(shape.matrix)); });
    std::vector<std::vector<Vec3>> casters;
    std::ranges::transform(casting, std::back_inserter(casters), &Shape::Corners);
    return casters;
}

void Append(Mesh& mesh, const Polygon& face, const Paint& paint) {
    const float lift = Lift * static_cast<float>(face.layer);
    // The first corner's index is the count so far, so the face goes in before its corners. Its
    // offset rises with them to stay in their plane.
    mesh.faces.push_back({face.normal, face.offset + lift, paint, static_cast<std::uint32_t>(mesh.corners.size()),
                          static_cast<std::uint32_t>(face.corners.size())});
    for (const Vec3& corner : face.corners) mesh.corners.push_back(corner + face.normal * lift);
}

}  // namespace

Mesh BuildMesh(std::span<const Shape> shapes) {
    // Solids are told apart and ordered by address, so this vector must not change size below.
    std::vector<Solid> solids(shapes.begin(), shapes.end());
    Mesh mesh{.casters = CastersOf(shapes)};
    for (Solid& solid : solids) {
        const std::span<const Solid> earlier(solids.data(), &solid);
        for (Polygon& face : solid.faces) {
            if (IsHidden(face, solid, solids)) continue;
            face.layer = LayerOf(face, solid, earlier);
            Append(mesh, face, solid.paint);
        }
    }
    return mesh;
}

}  // namespace Korvane
