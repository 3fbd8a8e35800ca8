/*
 * Stores a new state, shows it and only then tells the listeners, so that they find both objects
 * already switched.
 */
#include "engine/widgets/Toggle.h"

namespace Korvane {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Clickable>()
        .Add("isOn", &Toggle::isOn)
        .Add("whenOn", &Toggle::whenOn)
        .Add("whenOff", &Toggle::whenOff)
        .Add("onValueChanged", &Toggle::onValueChanged)
        .Bind("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    // Without a change no event fires, so a listener may set the same value again without a loop.
    if (value == isOn) return;
    isOn = value;
    ShowState();
    onValueChanged.Invoke(value);
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace Korvane
