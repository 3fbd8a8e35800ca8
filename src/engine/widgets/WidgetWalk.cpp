/*
 * Goes through the object tree of each canvas, arranges rectangles on the way and calls a visitor
 * for the live widgets. Drawing and touch collection share this path and differ only in their
 * visitor, so both follow the same order and visibility. The context goes down by value: what an
 * object changes reaches its children, but not its siblings.
 */
#include "engine/widgets/WidgetWalk.h"

#include "engine/widgets/Canvas.h"

namespace Korvane {
namespace {

Placement LocalPlacement(const SceneObject& object) {
    const glm::mat3 axes = glm::mat3_cast(object.LocalRotation());
    const Vec3 scale = object.LocalScale();
    // The scaled x and y axes without their depth, so a turn of 60 degrees about y halves the
    // width.
    return {Vec2(object.LocalPosition()), Vec2(axes[0]) * scale.x, Vec2(axes[1]) * scale.y};
}

template <class Action>
void ForLiveWidgets(const SceneObject& object, Action action) {
    for (const auto& component : object.Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->IsLive()) action(*widget);
    }
}

}  // namespace

void WidgetWalk::Draw(std::span<const Ref<Canvas>> canvases, WidgetDrawList& list) {
    WidgetWalk walk([&](const Widget& widget, const Widget::Context& context) { widget.Draw(context.brush, list); });
    walk.Over(canvases);
}

std::vector<TouchTarget> WidgetWalk::Targets(std::span<const Ref<Canvas>> canvases) {
    std::vector<TouchTarget> targets;
    WidgetWalk walk([&](const Widget& widget, const Widget::Context& context) {
        if (!context.touchable || !widget.TakesTouches()) return;
        // Not the brush's placement: a button that sinks in under a finger must not slip from under it.
        targets.push_back({widget, Placement::Of(widget.Owner().Matrix()), context.brush.area, context.interactable});
    });
    walk.Over(canvases);
    return targets;
}

void WidgetWalk::Over(std::span<const Ref<Canvas>> canvases) {
    for (const Ref<Canvas>& canvas : canvases) {
        // The cast reaches `Arrange` through `Rect`, which has this class as a friend. A canvas
        // starts from an empty parent area.
        const Area area = static_cast<Rect&>(*canvas).Arrange({});
        Visit(canvas->Owner(), {.brush = {Placement::Of(canvas->Owner().Matrix()), area, Canvas::PixelsPerUnit()}});
    }
}

void WidgetWalk::Enter(SceneObject& object, Widget::Context context) {
    if (!object.IsActive()) return;
    Brush& brush = context.brush;
    if (const Ref<Rect> rect = object.Find<Rect>()) {
        if (rect.As<Canvas>()) return;  // It has a turn of its own.
        brush.area = rect->Arrange(brush.area);
    }
    // Read only now, since `Arrange` may just have moved the object.
    brush.placement = brush.placement * LocalPlacement(object);
    if (!brush.placement.IsCollapsed()) Visit(object, context);
}

void WidgetWalk::Visit(SceneObject& object, Widget::Context context) {
    // Influences are complete before any widget is visited, so a group also covers widgets that
    // come before it on its own object. Refreshing comes before the children are arranged, so a
    // slider's new anchors count in the same pass.
    ForLiveWidgets(object, [&](Widget& widget) {
        widget.Refresh();
        widget.Influence(context);
    });
    if (context.brush.tint.a <= 0) return;
    ForLiveWidgets(object, [&](const Widget& widget) { visitor(widget, context); });
    for (int index = 0; index < object.ChildCount(); ++index) Enter(object.Child(index), context);
}

}  // namespace Korvane
