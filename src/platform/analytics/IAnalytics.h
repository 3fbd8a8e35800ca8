#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Korvane {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// Finds out whether the service can be used. `done` runs on another thread.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace Korvane
