/*
 * Places an object within its parent's rectangle by anchor, position, size and pivot. `Arrange`
 * works both ways: as a rule it moves the object to the computed place, but an object that is no
 * longer at `arrangedAt` was moved by other code, and its new place is turned back into
 * `position`.
 */
#include "engine/widgets/Rect.h"

namespace Korvane {
namespace {

/// In the order of `Anchor`.
const Area AnchorShares[] = {
    {{0.5f, 0.5f}, {0.5f, 0.5f}},  // Center
    {{0.5f, 1}, {0.5f, 1}},        // Top
    {{0.5f, 0}, {0.5f, 0}},        // Bottom
    {{0, 0.5f}, {0, 0.5f}},        // Left
    {{1, 0.5f}, {1, 0.5f}},        // Right
    {{0, 1}, {0, 1}},              // TopLeft
    {{1, 1}, {1, 1}},              // TopRight
    {{0, 0}, {0, 0}},              // BottomLeft
    {{1, 0}, {1, 0}},              // BottomRight
    {{0, 0}, {1, 1}},              // Stretch
    {{0, 1}, {1, 1}},              // StretchTop
    {{0, 0.5f}, {1, 0.5f}},        // StretchMiddle
    {{0, 0}, {1, 0}},              // StretchBottom
    {{0, 0}, {0, 1}},              // StretchLeft
    {{1, 0}, {1, 1}},              // StretchRight
};

}  // namespace

void Rect::Describe(Fields<Rect>& fields) {
    fields.Add("anchor", &Rect::anchor)
        .Add("position", &Rect::position)
        .Add("size", &Rect::size)
        .Add("pivot", &Rect::pivot)
        .Add("blocksTouches", &Rect::blocksTouches);
}

Vec2 Rect::AnchoredPosition() const {
    return WasMovedDirectly() ? Vec2(Owner().LocalPosition()) - AnchorPoint(ParentArea()) : position;
}

void Rect::SetAnchoredPosition(Vec2 value) {
    position = value;
    // Makes `WasMovedDirectly` false. Otherwise `Arrange` would take the object's current place
    // and overwrite the new `position`.
    arrangedAt = Owner().LocalPosition();
    Arrange(ParentArea());
}

void Rect::SetSize(Vec2 value) {
    // `size` is what is added to the span between the anchors: 900 wanted in a stretched parent of
    // 1000 is stored as -100.
    size = value - ParentArea().Size() * Anchors().Size();
    ArrangeTree();
}

void Rect::SetAnchors(Area shares) {
    customAnchors = shares;
    ArrangeTree();
}

Vec2 Rect::ScreenCenter() const {
    return Owner().ToWorld(Vec3(LocalArea().Center(), 0));
}

Area Rect::Arrange(const Area& parent) {
    const Vec3 local = Owner().LocalPosition();
    if (WasMovedDirectly()) {
        position = Vec2(local) - AnchorPoint(parent);
        arrangedAt = local;
    } else {
        arrangedAt = AnchorPoint(parent) + position;
        if (arrangedAt != Vec2(local)) Owner().SetLocalPosition(Vec3(arrangedAt, local.z));
    }
    return AreaWithin(parent);
}

Area Rect::AreaWithin(const Area& parent) const {
    // A negative `size` larger than the span gives 0, not an inverted area.
    const Vec2 actual = glm::max(parent.Size() * Anchors().Size() + size, 0.f);
    // The pivot lies at the object's origin: a width of 200 runs from -100 to 100 at pivot 0.5,
    // and from 0 to 200 at pivot 0.
    return {-actual * Pivot(), actual * (1.f - Pivot())};
}

void Rect::ArrangeTree() {
    for (const Ref<Rect>& rect : Owner().FindAllInChildren<Rect>(Search::IncludeInactive))
        rect->Arrange(rect->ParentArea());
}

Area Rect::ParentArea() const {
    const Ref<SceneObject> parent = Owner().Parent();
    const Ref<Rect> outer = parent ? parent->FindInParents<Rect>() : nullptr;
    // Without an outer rectangle the area is a point at the origin, so anchors have no effect and
    // `size` is the whole size.
    return outer ? outer->LocalArea() : Area{};
}

Area Rect::Anchors() const {
    return customAnchors.value_or(AnchorShares[static_cast<int>(anchor)]);
}

Vec2 Rect::Pivot() const {
    // Without a pivot of its own, the rectangle uses the middle of its named anchor, even under
    // custom anchors: (0, 1) for TopLeft, (0.5, 0.5) for Stretch.
    return pivot.value_or(AnchorShares[static_cast<int>(anchor)].Center());
}

Vec2 Rect::AnchorPoint(const Area& parent) const {
    // The pivot picks a point between the anchors, and that point's shares then pick one in the
    // parent.
    return parent.At(Anchors().At(Pivot()));
}

bool Rect::WasMovedDirectly() const {
    // An exact comparison, so `arrangedAt` has to hold the very value that the object was given.
    return Vec2(Owner().LocalPosition()) != arrangedAt;
}

}  // namespace Korvane
