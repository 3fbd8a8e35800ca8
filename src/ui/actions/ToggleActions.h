#pragma once

#include "framework/actions/UIAction.h"

namespace Korvane {

class Toggle;

/// An action that depends on a toggle's state. Bind it as `{asset: ..., call: Execute, with: ./TheToggle}`.
class UIToggleAction : public Asset {
public:
    static void Describe(Fields<UIToggleAction>& fields);

    virtual void Execute(Ref<Toggle> toggle) const = 0;
};

namespace Runvale {

/// An unset action does nothing.
class RequestToggleAction : public UIToggleAction {
public:
    static void Describe(Fields<RequestToggleAction>& fields);

    void Execute(Ref<Toggle> toggle) const override;

private:
    const UIAction* onTrueAction = nullptr;
    const UIAction* onFalseAction = nullptr;
};

}  // namespace Runvale
}  // namespace Korvane
