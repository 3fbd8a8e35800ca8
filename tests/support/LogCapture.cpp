/*
 * Sorts log lines by level into three lists while it is the log's sink, then restores the previous
 * sink and reports the errors still left.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <utility>

namespace Korvane {

LogCapture::LogCapture() {
    previous = Log::SetSink([this](Log::Level level, std::string_view line) {
        (level == Log::Level::Error ? errors : level == Log::Level::Warning ? warnings : messages).emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(previous);
    for (const std::string& error : errors) ADD_FAILURE() << "an error was logged: " << error;
}

std::vector<std::string> LogCapture::TakeErrors() {
    // Leaves the list empty, so taken errors no longer fail the test.
    return std::exchange(errors, {});
}

}  // namespace Korvane
