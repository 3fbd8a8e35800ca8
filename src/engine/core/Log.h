#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace Korvane::Log {

/// A warning is trouble from outside that we cope with. An error is a fault of our own code or data.
enum class Level { Message, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends all lines to `sink`, or to standard error when it is empty. Returns the sink used until now.
Sink SetSink(Sink sink);

/// May be called from any thread.
void Write(Level level, std::string_view line);

inline constexpr int FatalExitStatus = 70;

/// Ends the program at once, over something that it cannot go on without. Nothing is lost: every save is already on
/// disk.
[[noreturn]] void Fatal(std::string_view line);

template <class... Args>
void Message(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Message, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Korvane::Log
