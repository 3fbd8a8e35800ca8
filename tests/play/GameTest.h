#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/Scenes.h"
#include "playtest/Playtest.h"
#include "support/LogCapture.h"
#include "support/Recorder.h"
#include "support/TemporaryFolder.h"

namespace Korvane::Runvale {

/// The whole game from its real assets, with a data folder of its own. Any logged error fails the test.
class GameTest : public testing::Test {
protected:
    /// Changes the assets for this test, from the next launch on; see `Documents::Override`.
    void Override(const std::string& yaml);

    /// Makes a new game that has run no frame yet, ending the previous one. The data folder stays.
    void Launch();
    /// Launches and runs until start-up is over and a save file is selected. Call it again for a restart.
    void Start();
    /// Loads the game scene and waits until the loading screen has gone.
    void EnterGameScene();

    /// A command of the playtest driver, which must succeed.
    void Do(std::string_view command) { game->Execute(command); }
    void Step(int frames = 1) { game->Step(frames); }
    void StepSeconds(float seconds) { Step(RoundToInt(seconds * Playtest::FramesPerSecond)); }
    /// False when `condition` has not come true within that much real time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Until no loading screen is left.
    void FinishLoading();

    /// How often a record has been sent since the launch.
    static int Sent(const std::string& recordName);

    // Read by each launch.
    std::uint64_t seed = 1;
    std::string locale = "en_US.UTF-8";
    /// The player's calendar. It stands still, and may be set at any time.
    LocalTime now = std::chrono::local_days(std::chrono::year(2030) / 1 / 1) + std::chrono::hours(12);

    LogCapture log;
    TemporaryFolder dataFolder;
    std::optional<Documents> changedAssets;
    std::optional<Playtest> game;
};

}  // namespace Korvane::Runvale
