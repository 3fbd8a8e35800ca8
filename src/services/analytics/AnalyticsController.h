#pragma once

#include <variant>

#include "engine/scene/Component.h"

namespace Korvane {

/// The parameters of an event, in order.
using EventParameters = std::vector<std::pair<std::string, std::variant<int, double, std::string, bool, float>>>;

/// One analytics service.
class AnalyticsController : public Component {
public:
    virtual void Initialize() = 0;

    /// Takes the arguments of any `LogEvent`. An event that comes before the service is ready is dropped for good.
    template <class... Parameters>
    void RequestLogEvent(const std::string& eventName, const Parameters&... parameters) {
        if (Initialized) LogEvent(eventName, parameters...);
    }

protected:
    bool Initialized = false;  ///< Main thread only.

private:
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameter, int amount) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameter, const std::string& amount) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameter, double amount) = 0;
    virtual void LogEvent(const std::string& eventName, const EventParameters& parameters) = 0;
};

}  // namespace Korvane
