/*
 * Measures the time between frame starts and works out when the next one is due.
 */
#include "platform/graphics/FramePacer.h"

#include <algorithm>
#include <utility>

namespace Korvane {

float FramePacer::BeginFrame(Moment now) {
    return std::chrono::duration<float>(now - std::exchange(lastStart, now)).count();
}

FramePacer::Moment FramePacer::EndFrame(Moment now, int framesPerSecond) {
    const Moment::duration second = std::chrono::seconds(1);
    // Counting from the last due time absorbs small delays. At 50 frames a second, 100 ms leads to
    // 120 ms, but a frame that ends at 130 ms gives 130.
    due = std::max(due + second / std::max(framesPerSecond, 1), now);
    return due;
}

}  // namespace Korvane
