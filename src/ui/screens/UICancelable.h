#pragma once

#include "engine/scene/Component.h"
#include "ui/screens/EnabledStack.h"

namespace Korvane {

/// Lets the back key click the button on this object, while no other one has been enabled since. On an object without
/// a button it keeps the key from the panels behind.
class UICancelable : public Component {
public:
    static Ref<UICancelable> Current() { return Stack::Top(); }
    static void Cancel();

    void OnCancel() const;

private:
    using Stack = EnabledStack<UICancelable>;

    void OnEnable() override { Stack::Enter(this); }
    void OnDisable() override { Stack::Leave(this); }
    void OnFrame() override;
};

}  // namespace Korvane
