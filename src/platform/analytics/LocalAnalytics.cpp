/*
 * Appends events to a file as JSON lines and trims the file when it would grow too large. LogEvent
 * builds and writes the line on the caller's thread, while CheckDependencies tries the file on a
 * thread of its own.
 */
#include "platform/analytics/LocalAnalytics.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/storage/Files.h"

namespace Korvane {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

bool CanAppendTo(const fs::path& file) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    return std::ofstream(file, std::ios::app).is_open();
}

std::string EventLine(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Json values = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        values[parameter.name] = std::visit([](const auto& value) { return Json(value); }, parameter.value);
    }
    const std::tm now = fmt::gmtime(LocalNow().time_since_epoch().count());
    const Json event{{"time", fmt::format("{:%FT%T}", now)}, {"event", name}, {"parameters", values}};
    // A byte that is not valid UTF-8 is replaced, since `dump` would otherwise throw on it.
    return event.dump(/*indent=*/-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

/// The whole lines among the last `size` bytes.
std::string LastLines(const std::string& text, std::size_t size) {
    // The cut may fall inside a line, so everything up to the next line break goes too. With
    // "aa\nbb\ncc\n" and a size of 5 the search starts at index 4, finds the break at 5 and leaves
    // "cc\n".
    const std::size_t lineEnd = text.find('\n', text.size() - std::min(size, text.size()));
    return lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1);
}

}  // namespace

void LocalAnalytics::CheckDependencies(std::function<void(bool available)> done) {
    // The thread works on its own copies of the path and the callback. Assigning over a check that
    // is still running waits for that one to end.
    check = std::jthread([file = file, done] { done(CanAppendTo(file)); });
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    const bool written = Append(EventLine(name, parameters));
    // Only the first failure in a row is logged; a write that succeeds arms the warning again.
    if (!written && !failing) Log::Warning("{} cannot be written", file.string());
    failing = !written;
}

void LocalAnalytics::WaitForCheck() {
    if (check.joinable()) check.join();
}

bool LocalAnalytics::Append(const std::string& line) {
    const std::size_t size = StampOf(file).value_or(FileStamp{}).size;
    if (size + line.size() > LargestFile) {
        const std::optional<std::string> text = ReadFile(file);
        return text && !WriteFileAtomically(file, LastLines(*text, LargestFile / 2) + line);
    }
    if (std::ofstream(file, std::ios::app) << line << std::flush) return true;

    // Half a line would spoil the next one too.
    std::error_code ignored;
    fs::resize_file(file, size, ignored);
    return false;
}

}  // namespace Korvane
