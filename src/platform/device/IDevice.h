#pragma once

#include <filesystem>

#include "platform/device/Locale.h"

namespace Korvane {

enum class LoadingPriority { Low, Normal, High };

/// What the game asks of the machine that it runs on, apart from picture, sound and touch.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual const std::filesystem::path& DataFolder() const = 0;
    /// The same on every start.
    virtual const std::string& UniqueIdentifier() const = 0;
    /// Of the application, such as "1.0.0".
    virtual std::string Version() const = 0;

    virtual std::optional<Locale> DefaultLocale() const = 0;
    SystemLanguage GetSystemLanguage() const { return DefaultLocale().value_or(Locale{}).ToSystemLanguage(); }

    /// Shows a web page in the system's browser.
    virtual void OpenPage(const std::string& address) = 0;
    /// False when no such app is installed.
    virtual bool LaunchApp(const std::string& packageName) = 0;

    /// Asks the frame loop to end after this frame.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;

    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual int TargetFrameRate() const = 0;
    virtual void SetLoadingPriority(LoadingPriority priority) = 0;
    virtual LoadingPriority GetLoadingPriority() const = 0;
};

}  // namespace Korvane
