#pragma once

#include <string_view>

namespace Korvane {

/// A yes or no in the device's preferences, stored as a number that means yes only when it is 1.
struct DeviceFlag {
    bool Get() const;
    void Set(bool value) const;

    std::string_view key;
    bool defaultValue;
};

inline constexpr DeviceFlag UseSoundFlag{"UseSound", true};
inline constexpr DeviceFlag LanguageInitializedFlag{"LanguageInitialized", false};

}  // namespace Korvane
