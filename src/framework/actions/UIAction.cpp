/*
 * Lets asset files call actions by name, and lets a truth value pick which of two runs.
 */
#include "framework/actions/UIAction.h"

namespace Korvane {

void UIAction::Describe(Fields<UIAction>& fields) {
    // `Execute` is virtual, so this one binding reaches each subclass's own version.
    fields.Bind("Execute", &UIAction::Execute);
}

void UIBinaryAction::Describe(Fields<UIBinaryAction>& fields) {
    fields.Add("onTrue", &UIBinaryAction::onTrue)
        .Add("onFalse", &UIBinaryAction::onFalse)
        .Bind("Execute", &UIBinaryAction::Execute);
}

void UIBinaryAction::Execute(bool value) const {
    if (const UIAction* chosen = value ? onTrue : onFalse) chosen->Execute();
}

}  // namespace Korvane
