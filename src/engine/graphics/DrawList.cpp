/*
 * Gathers what one camera may see into entries. Collect fixes the view, shadow slope and clipping
 * planes before it hands the list to the drawables, because Add tests against them. An item is
 * kept if its own box or that of its shadow is in view.
 */
#include "engine/graphics/DrawList.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"

namespace Korvane {

void DrawList::Collect(const Camera& camera) {
    const SceneObject& eye = camera.Owner();
    view = {.viewProjection = camera.ViewProjection(),
            .eye = camera.IsOrthographic() ? Vec4(-eye.Forward(), 0) : Vec4(eye.Position(), 1),
            .rotation = eye.Rotation(),
            .groundHeight = camera.GroundHeight(),
            .lighting = Lighting::Current()};
    shadowSlope = view.lighting.ShadowSlope();
    const Mat4 rows = glm::transpose(view.viewProjection);
    // Each plane is positive on the inside, from -w <= x <= w and the like. The near plane must
    // stay last, because Add takes its value as the entry's depth.
    planes = {rows[3] - rows[1], rows[3] + rows[1], rows[3] - rows[0],
              rows[3] + rows[0], rows[3] - rows[2], rows[3] + rows[2]};

    Animator::PoseDecorations();
    entries.clear();
    for (const Drawable* drawable : Drawable::All()) {
        if (camera.Layers().Contains(drawable->Owner().GetLayer())) drawable->Draw(*this);
    }
}

void DrawList::Add(const DrawItem& item) {
    const Bounds bounds = item.model->LocalBounds().Transformed(item.matrix);
    const Vec3 center = bounds.Center();
    const Vec3 extent = bounds.Size() * 0.5f;
    const float ground = item.surfaces.front()->planeHeight.value_or(view.groundHeight);

    const bool inView = Sees(center, extent);
    // The box is sheared along the light: with slope x 0.5, ground 2, centre height 6 and half
    // height 3, it moves by 2 and grows by 1.5 on either side.
    const bool shadowInView =
        item.castsShadow && bounds.max.y > ground + GroundTolerance &&
        Sees(center + shadowSlope * (center.y - ground), extent + glm::abs(shadowSlope) * extent.y);
    if (inView || shadowInView)
        entries.push_back({item, glm::dot(planes.back(), Vec4(center, 1)), inView, shadowInView});
}

// The entry keeps pointers to the model and the surface, so both must outlive the use of the list.
void DrawList::Add(const Model& model, const Mat4& matrix, const Surface& surface, Color tint) {
    DrawItem item{.model = &model, .matrix = matrix, .tint = tint};
    item.surfaces.fill(&surface);
    Add(item);
}

bool DrawList::Sees(Vec3 center, Vec3 extent) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), extent) >= 0;
    });
}

}  // namespace Korvane
