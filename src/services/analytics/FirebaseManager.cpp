/*
 * Sends events to the device's analytics service once its dependency check has succeeded. Until
 * then, or for good if the check fails, Initialized stays false and RequestLogEvent drops what
 * comes. Events with parameters meet in the list overload, which converts each value to a type the
 * service accepts.
 */
#include "services/analytics/FirebaseManager.h"

#include <fmt/core.h>

#include "engine/scene/Mailbox.h"
#include "engine/scene/Services.h"
#include "engine/scene/World.h"
#include "platform/analytics/IAnalytics.h"

namespace Korvane {

namespace {

/// The service knows whole numbers, doubles and texts; anything else goes as its text.
struct ToServiceValue {
    using Value = decltype(AnalyticsParameter::value);

    Value operator()(int value) const { return std::int64_t{value}; }
    Value operator()(double value) const { return value; }
    // Takes bool, float and string, since an exact template match beats converting them to int or
    // double: true goes as the text "true", and 1.5f as "1.5".
    Value operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

void FirebaseManager::Initialize() {
    // The answer comes on another thread, perhaps after this component or the whole world is gone.
    const auto becomeReady = WhileAlive([this] { Initialized = true; });
    // The mailbox is fetched now and captured, so the other thread need not look up the current
    // world. It only posts, and the flag is set when the mailbox runs the call.
    Service<IAnalytics>().CheckDependencies([mailbox = World::Current().GetMailbox(), becomeReady](bool available) {
        if (available) mailbox->Post(becomeReady);
    });
}

void FirebaseManager::LogEvent(const std::string& eventName) {
    Service<IAnalytics>().LogEvent(eventName, {});
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& parameter, int amount) {
    LogEvent(eventName, EventParameters{{parameter, amount}});
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& parameter, const std::string& amount) {
    LogEvent(eventName, EventParameters{{parameter, amount}});
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& parameter, double amount) {
    LogEvent(eventName, EventParameters{{parameter, amount}});
}

void FirebaseManager::LogEvent(const std::string& eventName, const EventParameters& parameters) {
    std::vector<AnalyticsParameter> converted;
    for (const auto& [name, value] : parameters) converted.push_back({name, std::visit(ToServiceValue(), value)});
    Service<IAnalytics>().LogEvent(eventName, converted);
}

}  // namespace Korvane
