#pragma once

#include <functional>

#include "platform/device/IDevice.h"

namespace Korvane {

struct DeviceOptions {
    /// The data folder from `XDG_DATA_HOME` or `HOME`, and the locale from `LC_ALL` or `LANG`, installed or not.
    static DeviceOptions FromEnvironment();

    std::filesystem::path dataFolder;
    std::string localeName;
    /// Without one, pages are only logged. The real program passes `OpenInBrowser`.
    std::function<void(const std::string& address)> openPage;
    /// Without one, no app is installed.
    std::function<bool(const std::string& packageName)> launchApp;
};

void OpenInBrowser(const std::string& address);

class DesktopDevice final : public IDevice {
public:
    explicit DesktopDevice(DeviceOptions deviceOptions);

    const std::filesystem::path& DataFolder() const override { return options.dataFolder; }
    const std::string& UniqueIdentifier() const override { return identifier; }
    std::string Version() const override;
    std::optional<Locale> DefaultLocale() const override { return Locale::Parse(options.localeName); }

    void OpenPage(const std::string& address) override;
    bool LaunchApp(const std::string& packageName) override;

    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }

    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const override { return targetFrameRate; }
    void SetLoadingPriority(LoadingPriority priority) override { loadingPriority = priority; }
    LoadingPriority GetLoadingPriority() const override { return loadingPriority; }

private:
    DeviceOptions options;
    std::string identifier;
    bool quitRequested = false;
    int targetFrameRate = 30;
    LoadingPriority loadingPriority = LoadingPriority::Normal;
};

}  // namespace Korvane
