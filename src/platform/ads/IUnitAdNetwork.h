#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Korvane {

/// Each runs at most once for a load, on the main thread, in a later frame than the call that led to it.
struct AdEvents {
    std::function<void()> started = [] {};
    /// Only for a rewarded video that was watched to its end, and before `closed`.
    std::function<void()> rewarded = [] {};
    std::function<void()> closed = [] {};
    std::function<void(const std::string& message)> failedToLoad = [](const std::string&) {};
};

/// Holds one ad at a time. Showing it uses it up.
class IAd {
public:
    virtual ~IAd() = default;

    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    AdEvents events;
};

/// An ad network whose ads the game loads one by one, by unit id.
class IUnitAdNetwork {
public:
    virtual ~IUnitAdNetwork() = default;

    virtual void Initialize(const std::string& appId) = 0;
    /// Always the same object.
    virtual std::shared_ptr<IAd> RewardedVideo() = 0;
    /// Dropping it releases it, which is safe also from one of its own events.
    virtual std::shared_ptr<IAd> CreateInterstitial() = 0;
};

}  // namespace Korvane
