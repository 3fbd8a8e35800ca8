#pragma once

#include "framework/objects/MonoSingleton.h"
#include "services/analytics/AnalyticsController.h"

namespace Korvane {

/// Hands every event to each back end that is ready for it.
class AbstractAnalyticsManager : public MonoSingleton<AbstractAnalyticsManager> {
public:
    static void Describe(Fields<AbstractAnalyticsManager>& fields);

    /// After the name comes nothing, one parameter's name and value, or `EventParameters`.
    template <class... Parameters>
    void LogEvent(const std::string& eventName, const Parameters&... parameters) const {
        for (const Ref<AnalyticsController>& controller : controllers) {
            controller->RequestLogEvent(eventName, parameters...);
        }
    }

private:
    void OnStartRoutine() override;

    std::vector<Ref<AnalyticsController>> controllers;
};

}  // namespace Korvane
