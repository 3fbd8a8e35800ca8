/*
 * Feeds FramePacer made-up moments at 50 frames a second, 20 ms apart: waking 3 ms late leaves the
 * next target at 40 ms, while a frame ending at 500 ms starts a new beat there.
 */
#include <gtest/gtest.h>

#include "platform/graphics/FramePacer.h"

namespace Korvane {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, KeepsTheBeatThroughLateWakeUpsButDoesNotRushAfterAStall) {
    const FramePacer::Moment start;
    FramePacer pacer(start);
    EXPECT_EQ(pacer.EndFrame(start + 5ms, 50), start + 20ms);

    EXPECT_FLOAT_EQ(pacer.BeginFrame(start + 23ms), 0.023f);
    EXPECT_EQ(pacer.EndFrame(start + 28ms, 50), start + 40ms);

    EXPECT_EQ(pacer.EndFrame(start + 500ms, 50), start + 500ms);
    EXPECT_EQ(pacer.EndFrame(start + 505ms, 50), start + 520ms);
}

}  // namespace
}  // namespace Korvane
