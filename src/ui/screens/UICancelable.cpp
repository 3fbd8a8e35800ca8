#include "ui/screens/UICancelable.h"

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"

namespace Korvane {

void UICancelable::Cancel() {
    if (const Ref<UICancelable> current = Current()) current->OnCancel();
}

void UICancelable::OnCancel() const {
    if (const Ref<Button> button = Owner().Find<Button>()) button->Click();
}

void UICancelable::OnFrame() {
    Input& input = WorldState<Input>();
    if (!input.BackPressed()) return;
    // The click may make another panel current, whose turn in this frame is still to come.
    input.TakeBack();
    Cancel();
}

}  // namespace Korvane
