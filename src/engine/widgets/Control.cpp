/*
 * Turns a control's state into its look, through the context, and a finger's press and release
 * into clicks.
 */
#include "engine/widgets/Control.h"

#include "engine/widgets/Rect.h"

namespace Korvane {
namespace {

constexpr Color LockedTint{0.6f, 0.6f, 0.6f, 1};

}  // namespace

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::interactable).Bind("SetInteractable", &Control::SetInteractable);
}

void Control::Influence(Context& context) const {
    // An interactable control leaves the context as it came, so it does not lift a lock that is
    // already set there.
    if (interactable) return;
    context.interactable = false;
    context.brush.tint = context.brush.tint * LockedTint;
}

Area Control::LocalArea() const {
    // The result is dereferenced unchecked, so a control needs a `Rect` that this search can find.
    return Owner().FindInParents<Rect>()->LocalArea();
}

void Clickable::Describe(Fields<Clickable>& fields) {
    fields.Inherit<Control>()
        .Add("pressedScale", &Clickable::pressedScale)
        .Add("pressedTint", &Clickable::pressedTint)
        .Add("onPress", &Clickable::onPress)
        .Bind("Click", &Clickable::Click);
}

void Clickable::Influence(Context& context) const {
    Control::Influence(context);
    if (!pressed) return;
    Brush& brush = context.brush;
    brush.placement = brush.placement.ScaledAbout(brush.area.Center(), pressedScale);
    brush.tint = brush.tint * pressedTint;
}

void Clickable::OnPress(Vec2) {
    pressed = true;
    onPress.Invoke();
}

void Clickable::OnRelease(bool tapped) {
    // Cleared before `Click`, so that whatever the click runs already sees the control as
    // released.
    pressed = false;
    if (tapped) Click();
}

}  // namespace Korvane
