/*
 * Declares the analytics back end whose logging overloads are private, so callers reach them
 * through RequestLogEvent and its readiness check.
 */
#pragma once

#include "services/analytics/AnalyticsController.h"

namespace Korvane {

/// The back end over the device's analytics service.
class FirebaseManager : public AnalyticsController {
public:
    // Returns before the service has answered, so events logged right afterwards can still be
    // dropped.
    void Initialize() override;

private:
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& parameter, int amount) override;
    void LogEvent(const std::string& eventName, const std::string& parameter, const std::string& amount) override;
    void LogEvent(const std::string& eventName, const std::string& parameter, double amount) override;
    void LogEvent(const std::string& eventName, const EventParameters& parameters) override;
};

}  // namespace Korvane
