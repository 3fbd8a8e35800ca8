#pragma once

#include <chrono>
#include <cstdint>

namespace Korvane {

/// Seconds of game time between two physics steps.
inline constexpr float PhysicsStep = 0.02f;
/// A longer frame counts as this many seconds.
inline constexpr float LongestFrame = 0.1f;

/// Game time follows the time scale; real time does not.
enum class Clock { Game, Real };

struct FrameTime {
    std::int64_t frame = 0;  ///< Frames begun so far.
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    float scale = 1;

    float Delta(Clock clock) const { return clock == Clock::Game ? delta : realDelta; }
    double Now(Clock clock) const { return clock == Clock::Game ? now : realNow; }
};

/// A date and time of day on the player's own calendar.
using LocalTime = std::chrono::local_seconds;

const FrameTime& Time();
/// `Time().scale` changes at once, `Time().delta` with the next frame.
void SetTimeScale(float scale);
LocalTime LocalNow();

}  // namespace Korvane
