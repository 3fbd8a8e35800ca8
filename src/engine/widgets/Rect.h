#pragma once

#include <optional>

#include "engine/widgets/Widget.h"

namespace Korvane {

/// Where a rectangle holds on to its parent's. The last ones stretch with it, across, down or both ways.
enum class Anchor {
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Stretch,
    StretchTop,
    StretchMiddle,
    StretchBottom,
    StretchLeft,
    StretchRight,
};

/// An anchored rectangle in canvas units, with y up. Its object stands at its pivot, so that the object's local
/// position and the anchored position say the same in two ways, and either may be set.
class Rect : public Widget {
public:
    static void Describe(Fields<Rect>& fields);

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);

    /// The actual size, stretching included.
    Vec2 Size() const { return SizeWithin(ParentArea()); }
    void SetSize(Vec2 value);
    /// Stretches between these shares of the parent's rectangle, in place of the authored anchor.
    void SetAnchors(Area shares);

    /// The rectangle in its object's own space.
    Area LocalArea() const { return AreaWithin(ParentArea()); }
    Vec2 ScreenCenter() const;

protected:
    void OnCreate() override { ArrangeTree(); }
    /// Puts the object where it belongs in `parent`, and returns the local area.
    virtual Area Arrange(const Area& parent);
    virtual Area AreaWithin(const Area& parent) const;
    /// Also what is switched off, so that an animator finds it where it belongs.
    void ArrangeTree();

    bool blocksTouches = false;  ///< Keeps touches from whatever lies behind.

private:
    friend class WidgetWalk;

    bool TakesTouches() const override { return blocksTouches; }

    Area ParentArea() const;
    Area Anchors() const;
    Vec2 Pivot() const;
    Vec2 AnchorPoint(const Area& parent) const;
    Vec2 SizeWithin(const Area& parent) const { return AreaWithin(parent).Size(); }
    bool WasMovedDirectly() const;

    Anchor anchor = Anchor::Center;
    Vec2 position{0};
    Vec2 size{0};               ///< Along a stretched axis, what is added to the parent's size.
    std::optional<Vec2> pivot;  ///< In shares of the size. Without one, the side or corner that is anchored.

    std::optional<Area> customAnchors;
    Vec2 arrangedAt{0};  ///< The local position that this last gave its object.
};

}  // namespace Korvane
