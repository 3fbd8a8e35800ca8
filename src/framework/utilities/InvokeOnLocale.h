#pragma once

#include "engine/assets/Event.h"
#include "engine/scene/Component.h"
#include "platform/device/Locale.h"

namespace Korvane {

/// On its first frame, runs the event list for the device's language, or else the fallback.
class InvokeOnLocale : public Component {
public:
    static void Describe(Fields<InvokeOnLocale>& fields);

protected:
    void OnFirstFrame() override;

private:
    std::map<SystemLanguage, Event<>> tasks;
    Event<> fallback;
};

}  // namespace Korvane
