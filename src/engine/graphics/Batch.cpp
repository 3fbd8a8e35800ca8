/*
 * Turns a draw list into coloured triangles in clip space, sorted into passes. Build copies the
 * view, orders the entries near to far and sends them through AddFaces, AddShadow or both. These
 * place one polygon at a time in the shared corners buffer, which AddPolygon projects and appends
 * to a pass. Opaque ground also goes into the cover that later faces are tested against, so the
 * result depends on the order of the entries.
 */
#include "engine/graphics/Batch.h"

namespace Korvane {

namespace {

constexpr Vec3 Luminance{0.3f, 0.59f, 0.11f};
/// The upward part of a normal from which a face counts as level, and as lying open to a material's `top`.
constexpr float Level = 0.99f;
constexpr float Upward = 0.5f;
/// Keeps faces that are seen edge-on out of the picture.
constexpr float Grazing = 1e-4f;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Paint that glows skips saturation, top colour and light, but tint and overlay still apply. The
// overlay is mixed in last, so the tint does not colour it, and it leaves alpha alone.
Vec4 ColorOf(const Paint& paint, const Surface& surface, Color tint, Vec3 normal, const Lighting& lighting) {
    Vec3 color = Rgb(paint.color);
    if (!paint.glows) {
        color = glm::mix(Vec3(glm::dot(color, Luminance)), color, surface.saturation);
        if (normal.y > Upward) color = glm::mix(color, Rgb(surface.top), surface.top.a);
        if (!surface.unlit) color = lighting.Lit(color, normal);
    }
    tint = tint * surface.tint;
    return {glm::mix(color * Rgb(tint), Rgb(surface.overlay), surface.overlay.a), paint.color.a * tint.a};
}

/// An item's matrix, with what it takes to ask questions of a mesh's faces without moving them first.
struct Pose {
    explicit Pose(const Mat4& matrix) : origin(matrix[3]), toLocal(glm::inverse(glm::mat3(matrix))) {}

    // With w = 1 a point moves into the mesh's space; with w = 0 it is a direction, and the origin
    // drops out.
    Vec4 ToLocal(Vec4 point) const { return {toLocal * (Vec3(point) - origin * point.w), point.w}; }
    // A vector on the left multiplies by the transpose, here of the inverse, which keeps normals
    // perpendicular to their faces under uneven scaling.
    Vec3 NormalToWorld(Vec3 normal) const { return glm::normalize(normal * toLocal); }

    Vec3 origin;
    glm::mat3 toLocal;
};

bool Faces(const Mesh::Face& face, Vec4 localEye) {
    return glm::dot(face.normal, Vec3(localEye)) - face.offset * localEye.w > Grazing;
}

Vec4 Transform(const Mat4& matrix, Vec3 point) {
    return matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3];
}

/// The middle of what is in view, at the height of the ground.
Vec3 GroundCenter(const DrawList& list) {
    Vec3 sum{0};
    for (const DrawList::Entry& entry : list.Entries()) sum += Vec3(entry.item.matrix[3]);
    const Vec3 mean = sum / std::max(static_cast<float>(list.Entries().size()), 1.f);
    return {mean.x, list.GetView().groundHeight, mean.z};
}

}  // namespace

void Batch::Build(const DrawList& list) {
    view = list.GetView();
    for (Triangles& triangles : passes) {
        triangles.vertices.clear();
        triangles.indices.clear();
    }
    nearToFar.clear();
    for (const DrawList::Entry& entry : list.Entries()) {
        // A model scaled flat has no normals, and is meant to be gone.
        if (std::isnormal(glm::determinant(glm::mat3(entry.item.matrix)))) nearToFar.push_back(&entry);
    }
    // In this order, the ground that could hide a face is known by the time that the face comes up.
    std::ranges::sort(nearToFar, {}, &DrawList::Entry::depth);
    cover.Reset(GroundCenter(list));

    for (const DrawList::Entry* entry : nearToFar) {
        if (entry->inView) AddFaces(entry->item);
        if (entry->shadowInView && view.lighting.shadowStrength > 0) AddShadow(entry->item);
    }
    // Faces went in near to far. Reversing the indices puts the far ones first and also turns each
    // triangle's winding: 0 1 2 0 2 3 becomes 3 2 0 2 1 0.
    std::ranges::reverse(passes[static_cast<std::size_t>(Pass::SeeThrough)].indices);
}

void Batch::AddFaces(const DrawItem& item) {
    const Mesh& mesh = item.model->GetMesh();
    const Pose pose(item.matrix);
    const Vec4 eye = pose.ToLocal(view.eye);

    for (const Mesh::Face& face : mesh.faces) {
        if (!Faces(face, eye)) continue;
        PlaceCorners(mesh.CornersOf(face), item.matrix);
        const Vec3 normal = pose.NormalToWorld(face.normal);
        // One corner is enough, since the height only counts for faces that are almost level.
        const float height = corners.front().y - view.groundHeight;
        const bool isGround = normal.y > Level && std::abs(height) <= DrawList::GroundTolerance;
        if (!isGround && cover.Hides(corners, view.eye)) continue;

        const Vec4 color = ColorOf(face.paint, *item.surfaces[face.paint.slot], item.tint, normal, view.lighting);
        if (color.a < 1) {
            if (color.a > 0) AddPolygon(Pass::SeeThrough, color);
        } else if (isGround) {
            AddPolygon(Pass::Ground, color);
            // Only opaque ground is added, as a see-through face must not hide what lies behind
            // it.
            cover.Add(corners);
        } else {
            AddPolygon(Pass::Solid, color);
        }
    }
}

void Batch::AddShadow(const DrawItem& item) {
    const Vec3 slope = view.lighting.ShadowSlope();
    const float ground = item.surfaces.front()->planeHeight.value_or(view.groundHeight);
    const Vec4 shade{view.lighting.Shade(), 1};

    silhouette.Clear();
    for (const std::vector<Vec3>& caster : item.model->GetMesh().casters) {
        PlaceCorners(caster, item.matrix);
        if (std::ranges::none_of(corners, [&](Vec3 at) { return at.y > ground + DrawList::GroundTolerance; })) continue;
        footprint.clear();
        for (Vec3 corner : corners) {
            // Slides the corner along the light to the ground: with slope x 0.5 and ground 2, a
            // corner at height 5 moves 1.5 in x. Corners below the ground stay put.
            corner += slope * std::max(corner.y - ground, 0.f);
            footprint.emplace_back(corner.x, corner.z);
        }
        corners.clear();
        for (const Vec2& corner : silhouette.Add(footprint)) corners.emplace_back(corner.x, ground, corner.y);
        AddPolygon(Pass::Shadow, shade);
    }
}

void Batch::PlaceCorners(std::span<const Vec3> local, const Mat4& matrix) {
    corners.resize(local.size());
    std::ranges::transform(local, corners.begin(), [&](Vec3 corner) { return Transform(matrix, corner); });
}

void Batch::AddPolygon(Pass pass, Vec4 color) {
    auto& [vertices, indices] = passes[static_cast<std::size_t>(pass)];
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::u8vec4 bytes(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
    for (const Vec3& corner : corners) vertices.push_back({Transform(view.viewProjection, corner), bytes});
    // A fan round the first corner, which suits convex polygons: four corners from 8 on give 8 9
    // 10 and 8 10 11.
    for (std::uint32_t corner = first + 2; corner < vertices.size(); ++corner) {
        indices.push_back(first);
        indices.push_back(corner - 1);
        indices.push_back(corner);
    }
}

}  // namespace Korvane
