/*
 * Stores a flag as 1 or 0 under its key and passes the default in the same form when reading.
 */
#include "framework/settings/DeviceFlag.h"

#include "engine/scene/Services.h"
#include "platform/storage/Preferences.h"

namespace Korvane {

bool DeviceFlag::Get() const {
    return Service<Preferences>().Load<int>(key, defaultValue ? 1 : 0) == 1;
}

void DeviceFlag::Set(bool value) const {
    Service<Preferences>().Save(key, value ? 1 : 0);
}

}  // namespace Korvane
