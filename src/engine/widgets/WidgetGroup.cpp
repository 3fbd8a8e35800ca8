/*
 * Narrows the context that a walk hands down: opacities multiply and locks add up, so a group
 * cannot undo what one above it has set.
 */
#include "engine/widgets/WidgetGroup.h"

namespace Korvane {

void WidgetGroup::Describe(Fields<WidgetGroup>& fields) {
    fields.Add("opacity", &WidgetGroup::opacity)
        .Add("interactable", &WidgetGroup::interactable)
        .Add("touchable", &WidgetGroup::touchable)
        .Bind("SetOpacity", &WidgetGroup::SetOpacity)
        .Bind("SetInteractable", &WidgetGroup::SetInteractable);
}

void WidgetGroup::Influence(Context& context) const {
    // 0.5 within 0.5 gives 0.25.
    context.brush.tint.a *= Clamp01(opacity);
    context.interactable &= interactable;
    context.touchable &= touchable;
}

}  // namespace Korvane
