#pragma once

#include "engine/assets/Event.h"
#include "engine/widgets/Control.h"

namespace Korvane {

/// A switch that shows one object while it is on and another while it is off.
class Toggle : public Clickable {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return isOn; }
    /// A change fires the value-changed event, as a tap does.
    void SetOn(bool value);
    void Click() override { SetOn(!isOn); }

private:
    void OnCreate() override { ShowState(); }
    void ShowState();

    bool isOn = false;
    Ref<SceneObject> whenOn;
    Ref<SceneObject> whenOff;
    Event<bool> onValueChanged;
};

}  // namespace Korvane
