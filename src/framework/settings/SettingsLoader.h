#pragma once

#include "framework/objects/MonoSingleton.h"
#include "framework/settings/GameSettings.h"

namespace Korvane {

/// Publishes its asset as `GameSettings::Instance()` for as long as it is the registered loader.
class SettingsLoader : public MonoSingleton<SettingsLoader> {
public:
    static void Describe(Fields<SettingsLoader>& fields) { fields.Require("asset", &SettingsLoader::asset); }

    const GameSettings& Asset() const { return *asset; }

private:
    const GameSettings* asset = nullptr;
};

}  // namespace Korvane
