/*
 * Runs the game frame by frame, times each frame and answers commands with the game's state as
 * JSON. Frame times gather until the next Execute clears them, so they describe the latest
 * command. The display is created when a screenshot or drawing first needs it.
 */
#include "playtest/Playtest.h"

#include <nlohmann/json.hpp>

#include <chrono>

#include "playtest/Commands.h"
#include "playtest/State.h"

namespace Korvane::Runvale {

void Playtest::Execute(std::string_view line) {
    frameMicroseconds.clear();
    RunCommand(*this, line);
}

std::string Playtest::Answer(std::string_view line) {
    std::string error;
    try {
        Execute(line);
    } catch (const CommandError& failure) {
        error = failure.what();
    }
    // Described after a failed command too, so the caller gets the state along with the error.
    Json state = DescribeState(*this);
    if (!error.empty()) state["error"] = error;
    // An error may quote input that is not UTF-8.
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Playtest::Step(int frames) {
    using namespace std::chrono;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = steady_clock::now();
        application.RunFrame(1.f / FramesPerSecond);
        if (drawsFrames) DrawFrame();
        // Taken after the drawing but before the wait below, so the time includes the one and not
        // the other.
        frameMicroseconds.push_back(duration<double, std::micro>(steady_clock::now() - start).count());
        // The game's one other thread must not decide which events of a run are logged.
        application.Devices().analytics.WaitForCheck();
    }
}

void Playtest::DrawEveryFrame() {
    // DrawFrame uses the display without a check, so it has to exist before the flag is set.
    OpenDisplay();
    drawsFrames = true;
}

Picture Playtest::Screenshot() {
    // Draws the present state without running a frame, so a screenshot does not move the game on.
    OpenDisplay().Draw();
    return display->GetWindow().Capture();
}

Display& Playtest::OpenDisplay() {
    if (!display) display.emplace(WindowOptions{.size = WorldState<Screen>(), .offscreen = true});
    return *display;
}

void Playtest::DrawFrame() {
    display->Draw();
    display->GetWindow().Present();
    display->GetWindow().Finish();
}

}  // namespace Korvane::Runvale
