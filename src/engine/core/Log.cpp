/*
 * Hands each line to the sink, or to standard error without one, under a mutex that keeps lines
 * from mixing.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace Korvane::Log {
namespace {

std::mutex mutex;
Sink currentSink;

}  // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    // The sink runs under the lock, so it must not log or replace the sink itself.
    if (currentSink) return currentSink(level, line);
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    std::fputs(fmt::format("{}{}\n", Prefixes[static_cast<int>(level)], line).c_str(), stderr);
}

// Takes no lock, so it also works from inside a sink.
void Fatal(std::string_view line) {
    std::fputs(fmt::format("fatal: {}\n", line).c_str(), stderr);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_print_stack_trace();
#endif
    std::_Exit(FatalExitStatus);
}

}  // namespace Korvane::Log
