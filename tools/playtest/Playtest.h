#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Application.h"
#include "platform/graphics/Display.h"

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
    /// From now on, every frame is drawn and timed with its drawing. Throws `DisplayError`, as `Screenshot` does.
    void DrawEveryFrame();
    Picture Screenshot();
    /// What each frame since the start of the last command took.
    const std::vector<double>& FrameMicroseconds() const { return frameMicroseconds; }

    Application& App() { return application; }

private:
    Display& OpenDisplay();
    void DrawFrame();

    Application application;
    std::optional<Display> display;
    bool drawsFrames = false;
    std::vector<double> frameMicroseconds;
};

}  // namespace Korvane::Runvale
