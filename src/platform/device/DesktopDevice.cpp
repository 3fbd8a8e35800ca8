/*
 * Answers the game's questions about a desktop machine from options fixed at construction. Opening
 * pages and launching apps go through functions in those options, either of which may be empty.
 */
#include "platform/device/DesktopDevice.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "platform/device/DeviceIdentifier.h"

namespace Korvane {

namespace fs = std::filesystem;

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path DataHome() {
    // By the base directory convention, a relative path counts as unset.
    const fs::path chosen = Variable("XDG_DATA_HOME");
    // If HOME is unset too, the path is relative and `fs::absolute` bases it on the working
    // directory.
    return chosen.is_absolute() ? chosen : fs::absolute(fs::path(Variable("HOME")) / ".local/share");
}

}  // namespace

DeviceOptions DeviceOptions::FromEnvironment() {
    const std::string overriding = Variable("LC_ALL");
    return {.dataFolder = DataHome() / "runvale", .localeName = overriding.empty() ? Variable("LANG") : overriding};
}

void OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("{} cannot be opened: {}", address, SDL_GetError());
}

// `options` is declared before `identifier`, so it is already filled when the folder is read from
// it; the parameter has been moved from by then.
DesktopDevice::DesktopDevice(DeviceOptions deviceOptions)
    : options(std::move(deviceOptions)), identifier(LoadOrMakeIdentifier(options.dataFolder)) {}

std::string DesktopDevice::Version() const {
    return RUNVALE_VERSION;
}

void DesktopDevice::OpenPage(const std::string& address) {
    if (options.openPage) {
        options.openPage(address);
    } else {
        Log::Message("No browser to open {}", address);
    }
}

bool DesktopDevice::LaunchApp(const std::string& packageName) {
    // Calling an empty `std::function` would throw, so it is tested first.
    return options.launchApp && options.launchApp(packageName);
}

}  // namespace Korvane
