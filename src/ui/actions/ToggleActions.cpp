/*
 * Lets an asset pick one of two actions by the state a toggle has at the moment of the call.
 */
#include "ui/actions/ToggleActions.h"

#include "engine/widgets/Toggle.h"

namespace Korvane {

void UIToggleAction::Describe(Fields<UIToggleAction>& fields) {
    fields.Bind("Execute", &UIToggleAction::Execute);
}

namespace Runvale {

void RequestToggleAction::Describe(Fields<RequestToggleAction>& fields) {
    fields.Inherit<UIToggleAction>()
        .Add("onTrueAction", &RequestToggleAction::onTrueAction)
        .Add("onFalseAction", &RequestToggleAction::onFalseAction);
}

void RequestToggleAction::Execute(Ref<Toggle> toggle) const {
    // The null test applies to the chosen action alone: a toggle that is on, with just
    // onFalseAction set, runs nothing.
    if (const UIAction* chosen = toggle->IsOn() ? onTrueAction : onFalseAction) chosen->Execute();
}

}  // namespace Runvale
}  // namespace Korvane
