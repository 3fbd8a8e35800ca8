/*
 * Keeps the root object centred on the screen, at a scale that makes world units below it pixels.
 * The area comes from the screen alone, so the parent's is ignored.
 */
#include "engine/widgets/Canvas.h"

#include "engine/graphics/Screen.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/WidgetSystem.h"

namespace Korvane {

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("sortOrder", &Canvas::sortOrder)
        .Add("blocksTouches", &Canvas::blocksTouches)
        .Add("backButton", &Canvas::backButton);
}

float Canvas::PixelsPerUnit() {
    // The smaller ratio lets the whole reference area fit: 1080 by 2400 pixels give 1 and 1.25, so
    // 1 is used. The floor of one pixel keeps the result above 0, as `AreaWithin` divides by it.
    const Vec2 ratio = glm::max(WorldState<Screen>().Size(), 1.f) / Vec2(ReferenceWidth, ReferenceHeight);
    return std::min(ratio.x, ratio.y);
}

void Canvas::OnEnable() {
    WorldState<WidgetSystem>().Add(*this);
    FitScreen();
}

void Canvas::OnDisable() {
    WorldState<WidgetSystem>().Remove(*this);
}

Area Canvas::Arrange(const Area& parent) {
    SceneObject& root = Owner();
    const Vec3 center(WorldState<Screen>().Size() / 2.f, 0);
    const Vec3 scale = Vec3(PixelsPerUnit()) / (root.Parent() ? root.Parent()->Scale() : Vec3(1));
    if (root.LocalScale() != scale) root.SetLocalScale(scale);
    if (root.Position() != center) root.SetPosition(center);
    return AreaWithin(parent);
}

Area Canvas::AreaWithin(const Area&) const {
    const Vec2 half = WorldState<Screen>().Size() / (2 * PixelsPerUnit());
    return {-half, half};
}

}  // namespace Korvane
