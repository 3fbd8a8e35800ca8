#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetDrawList.h"

namespace Korvane {

/// A component that plays a part on a canvas. It fills the `Rect` of its object, or the nearest one above.
/// Widgets have no per-frame hooks: they are visited only when a frame is drawn or a finger comes down.
class Widget : public Component {
public:
    /// What holds at an object of a canvas, handed down the tree.
    struct Context {
        Brush brush;
        bool interactable = true;
        bool touchable = true;
    };

private:
    friend class WidgetWalk;

    /// Brings what follows from the fields up to date, since animators change them behind the setters' backs.
    virtual void Refresh() {}
    /// Changes what holds for this object and all below it.
    virtual void Influence(Context& /*context*/) const {}
    virtual void Draw(const Brush& /*brush*/, WidgetDrawList& /*list*/) const {}
    /// Whether a touch that comes down here goes no further.
    virtual bool TakesTouches() const { return false; }
};

}  // namespace Korvane
