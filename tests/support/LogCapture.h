#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Korvane {

/// Collects the log while it lives. An error that the test has not taken by the end fails the test.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<std::string> TakeErrors();

    std::vector<std::string> messages;
    std::vector<std::string> warnings;

private:
    std::vector<std::string> errors;
    Log::Sink previous;
};

}  // namespace Korvane
