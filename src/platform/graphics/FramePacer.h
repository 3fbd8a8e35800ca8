#pragma once

#include <chrono>

namespace Korvane {

/// Spaces frames evenly. It only does the sums; the caller reads the clock and sleeps.
class FramePacer {
public:
    using Moment = std::chrono::steady_clock::time_point;

    explicit FramePacer(Moment now) : lastStart(now), due(now) {}

    /// Returns the seconds since the previous frame began.
    float BeginFrame(Moment now);
    /// When the next frame should begin. A little lateness is made up for, but there is no rush after a stall.
    Moment EndFrame(Moment now, int framesPerSecond);

private:
    Moment lastStart;
    Moment due;
};

}  // namespace Korvane
