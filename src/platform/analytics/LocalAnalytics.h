#pragma once

#include <filesystem>
#include <thread>

#include "platform/analytics/IAnalytics.h"

namespace Korvane {

/// Writes each event as one line of JSON. It is available when its file can be written.
class LocalAnalytics final : public IAnalytics {
public:
    /// A file that would outgrow this loses its older half.
    static constexpr std::size_t LargestFile = 128 * 1024;

    explicit LocalAnalytics(std::filesystem::path eventFile) : file(std::move(eventFile)) {}

    void CheckDependencies(std::function<void(bool available)> done) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

    /// Blocks until a check under way has called back, for runs that must not depend on the timing of threads.
    void WaitForCheck();
    const std::filesystem::path& EventFile() const { return file; }

private:
    bool Append(const std::string& line);

    std::filesystem::path file;
    bool failing = false;
    std::jthread check;
};

}  // namespace Korvane
