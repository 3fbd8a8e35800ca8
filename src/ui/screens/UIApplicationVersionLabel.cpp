/*
 * Writes the device service's version into the label once, on the first frame; with the default
 * format, version "1.2" reads "v1.2".
 */
#include "ui/screens/UIApplicationVersionLabel.h"

#include "engine/scene/Services.h"
#include "engine/widgets/Label.h"
#include "platform/device/IDevice.h"
#include "ui/screens/Formats.h"

namespace Korvane {

void UIApplicationVersionLabel::Describe(Fields<UIApplicationVersionLabel>& fields) {
    fields.Add("format", &UIApplicationVersionLabel::format);
}

void UIApplicationVersionLabel::OnFirstFrame() {
    Owner().Find<Label>()->SetText(FillIn(format, Service<IDevice>().Version()));
}

}  // namespace Korvane
