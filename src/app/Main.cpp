/*
 * Opens the window and the speakers, builds the application around them and runs frames until the
 * device asks to quit or the window's polling says stop. Each visible frame goes from input
 * through the game to drawing and presenting. A standard exception from any of this ends in
 * `main`, as one line on stderr and a failing exit code.
 */
#include <fmt/core.h>
#include <malloc.h>

#include <ctime>
#include <random>
#include <thread>

#include "app/Application.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "platform/audio/Speakers.h"
#include "platform/graphics/Display.h"
#include "platform/graphics/FramePacer.h"

namespace Korvane::Runvale {
namespace {

LocalTime WallClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone's offset makes the count one of local time: at two hours ahead of UTC, 7200
    // seconds are added.
    return LocalTime(std::chrono::seconds(now + local.tm_gmtoff));
}

void RunFrames(Application& application, Display& display) {
    const auto now = std::chrono::steady_clock::now;
    const IDevice& device = application.Devices().device;
    Window& window = display.GetWindow();
    FramePacer pacer(now());
    while (!device.QuitRequested() && window.PollEvents(WorldState<Input>())) {
        const float seconds = pacer.BeginFrame(now());
        // A game that cannot be seen waits for its player.
        if (!window.IsMinimized()) {
            WorldState<Screen>() = window.Size();
            application.RunFrame(seconds);
            display.Draw();
            window.Present();
        }
        // Outside the minimized check, so that a hidden window still sleeps between polls.
        std::this_thread::sleep_until(pacer.EndFrame(now(), device.TargetFrameRate()));
    }
}

void Play() {
    Display display({.title = "Runvale"});
    // May be null, and then the game runs silent. Declared before the application, which must not
    // outlive the device.
    const std::unique_ptr<Speakers> speakers = Speakers::Open();
    ApplicationOptions options{.world = {.seed = std::random_device()(), .calendar = WallClock},
                               .device = DeviceOptions::FromEnvironment(),
                               .screen = display.GetWindow().Size(),
                               .audioDevice = speakers ? &speakers->Device() : nullptr};
    options.device.openPage = OpenInBrowser;
    Application application(Documents::FromFolder(Application::AssetsFolder()), std::move(options));
    // Parsing and building the assets took tens of megabytes that are never needed again.
    malloc_trim(0);
    if (speakers) speakers->Prepare(Assets().All<AudioClip>());
    RunFrames(application, display);
}

}  // namespace
}  // namespace Korvane::Runvale

int main() {
    try {
        Korvane::Runvale::Play();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "Runvale cannot run: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
