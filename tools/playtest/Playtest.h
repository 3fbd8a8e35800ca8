#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Application.h"

namespace Korvane::Runvale {

/// A command could not be done. The game goes on.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole game on a simulated clock, driven by lines of text.
class Playtest {
public:
    static constexpr int FramesPerSecond = 60;

    Playtest(const Documents& assets, ApplicationOptions options) : application(assets, std::move(options)) {}

    /// Does one command, such as "step 10". Throws `CommandError`.
    void Execute(std::string_view line);
    /// Does one command and returns the state as a line of JSON, with "error" where it could not be done.
    std::string Answer(std::string_view line);

    void Step(int frames = 1);
    /// `finish` ends every frame from now on and is timed with it, for drawing.
    void FinishFramesWith(std::function<void()> finish) { finishFrame = std::move(finish); }
    /// What each frame since the start of the last command took.
    const std::vector<double>& FrameMicroseconds() const { return frameMicroseconds; }

    Application& App() { return application; }

private:
    Application application;
    std::function<void()> finishFrame;
    std::vector<double> frameMicroseconds;
};

}  // namespace Korvane::Runvale
