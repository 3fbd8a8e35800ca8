#include "framework/utilities/InvokeOnLocale.h"

#include "engine/scene/Services.h"
#include "platform/device/IDevice.h"

namespace Korvane {

void InvokeOnLocale::Describe(Fields<InvokeOnLocale>& fields) {
    fields.Add("tasks", &InvokeOnLocale::tasks).Add("fallback", &InvokeOnLocale::fallback);
}

void InvokeOnLocale::OnFirstFrame() {
    const auto task = tasks.find(Service<IDevice>().GetSystemLanguage());
    (task == tasks.end() ? fallback : task->second).Invoke();
}

}  // namespace Korvane
