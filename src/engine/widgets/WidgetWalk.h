#pragma once

#include <span>

#include "engine/widgets/Widget.h"

namespace Korvane {

class Canvas;

/// A widget that takes touches, where it is on the screen.
struct TouchTarget {
    Ref<Widget> widget;
    Placement placement;
    Area area;
    bool interactable;
};

/// One pass over the visible widgets of some canvases, back to front, which arranges them on its way.
class WidgetWalk {
public:
    static void Draw(std::span<const Ref<Canvas>> canvases, WidgetDrawList& list);
    static std::vector<TouchTarget> Targets(std::span<const Ref<Canvas>> canvases);

private:
    using Visitor = std::function<void(const Widget&, const Widget::Context&)>;

    explicit WidgetWalk(Visitor widgetVisitor) : visitor(std::move(widgetVisitor)) {}

    void Over(std::span<const Ref<Canvas>> canvases);
    void Enter(SceneObject& object, Widget::Context context);
    void Visit(SceneObject& object, Widget::Context context);

    Visitor visitor;
};

}  // namespace Korvane
