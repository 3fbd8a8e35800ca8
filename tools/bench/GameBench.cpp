/*
 * Measures start-up, frame times per stage, memory over a long session and one crowded screen.
 * Each benchmark builds a game in a temporary folder, lets playtest commands drive it and reads
 * the frame times the playtest recorded. The results go mainly into counters, because the
 * benchmark's own time also covers start-up and the way to a run.
 */
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "Figures.h"
#include "engine/scene/World.h"
#include "gameplay/account/Memory.h"
#include "gameplay/session/Blackboard.h"
#include "messages/ScreenMessages.h"
#include "playtest/Playtest.h"
#include "playtest/WayToRun.h"
#include "support/TemporaryFolder.h"
#include "ui/screens/PlainScreens.h"

// The whole game, from its real assets and with real files, played by the autopilot.

namespace Korvane::Runvale {
namespace {

// In simulated frames; how long they take to compute is what gets measured.
constexpr int Minute = 60 * Playtest::FramesPerSecond;
constexpr const char* Stages[] = {"meadow", "harbour", "canyon", "frost", "keep", "ember"};
constexpr double KilobytesPerMegabyte = 1024;

Documents RealAssets() {
    return Documents::FromFolder(Application::AssetsFolder());
}

/// After the first stage's start piece, which has the player, there are only the pieces of `stage`.
Documents OnlyStage(std::string_view stage) {
    // The doubled braces come out of fmt as single ones; the two `{}` take the stage's name, once
    // for its data and once for its legend. The stage gets index 2 so that Play can tell it from
    // the start piece, whose frames it skips at index 1.
    Documents assets = RealAssets();
    assets.Override("bench.yaml", fmt::format(R"(
template: stages/table
components: {{StageTable: {{collection: [stages/bench_start, stages/bench]}}}}
---
{{StageData: stages/bench_start, extends: stages/meadow, loopCount: 0}}
---
{{StageData: stages/bench, extends: stages/{}, stageIndex: 2, startPattern: {{patternList: [bench/lawn]}}}}
---
{{pattern: bench/lawn, legend: legends/{}, rows: "T.......T\nT.......T"}}
)",
                                              stage, stage));
    return assets;
}

class Game {
public:
    // The fixed seed gives repeated benchmarks the same random numbers to play with.
    explicit Game(const Documents& assets)
        : playtest(assets, {.world = {.seed = 1}, .device = {.dataFolder = folder.Path()}}) {}

    /// Plays on, run after run. Returns the milliseconds of that many frames beyond the first stage.
    std::vector<double> Play(int frames) {
        // Collects whole commands' worth of frames, so the result can be longer than asked for.
        std::vector<double> milliseconds;
        while (std::ssize(milliseconds) < frames) {
            // Needed on each pass because the last run may have ended. Without the throw, a game
            // that cannot reach a run would keep this loop going for ever.
            if (!FindWayToRun(playtest)) throw std::runtime_error("there is no way to a run");
            playtest.Execute("auto 120");
            if (Blackboard::i()->StageIndex() == 1) continue;
            // Execute clears the recorded times first, so these belong to the last command and
            // none is added twice.
            for (const double microseconds : playtest.FrameMicroseconds()) milliseconds.push_back(microseconds / 1000);
        }
        return milliseconds;
    }

    // Declared ahead of `playtest`, which gets its path on construction and must be destroyed
    // before the folder.
    TemporaryFolder folder;
    Playtest playtest;
};

// Linux gives ru_maxrss in kilobytes. It is the highest value since the process began, so a later
// stage never reports less than an earlier one.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / KilobytesPerMegabyte;
}

// The second number in statm is the resident memory in pages: 25600 pages of 4096 bytes make 100
// MB. Unlike the peak, it can fall again.
double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / KilobytesPerMegabyte / KilobytesPerMegabyte;
}

void GameStartToFirstScreen(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        // Built inside the loop because loading the assets and starting the game are part of what
        // is timed.
        Game game(RealAssets());
        game.playtest.DrawEveryFrame();
        while (!UILoginPopup::IsInitialized()) game.playtest.Step();
    }
}
BENCHMARK(GameStartToFirstScreen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlayStage(benchmark::State& state, bool drawn, int frames) {
    // The argument counts from 1 and the array from 0: 1 is "meadow", 6 is "ember".
    const char* stage = Stages[state.range(0) - 1];
    state.SetLabel(stage);
    for ([[maybe_unused]] auto iteration : state) {
        Game game(OnlyStage(stage));
        if (drawn) game.playtest.DrawEveryFrame();
        ReportFrames(state, game.Play(frames));
    }
    if (drawn) state.counters["peak_MB"] = PeakMegabytes();
}

void GameFrameDrawn(benchmark::State& state) {
    PlayStage(state, true, Minute / 2);
}
BENCHMARK(GameFrameDrawn)->DenseRange(1, std::size(Stages))->Iterations(1)->Unit(benchmark::kSecond);

void GameFrameUndrawn(benchmark::State& state) {
    PlayStage(state, false, 5 * Minute);
}
BENCHMARK(GameFrameUndrawn)->DenseRange(1, std::size(Stages))->Iterations(1)->Unit(benchmark::kSecond);

// Plays 10, 50 and 10 minutes in one game and reports the first and last ten under separate names.
// Memory, objects or frame times that grow with play show up as a gap between the two.
void GameHourOfPlay(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Game game(OnlyStage("ember"));
        const auto playTenMinutes = [&](const std::string& name) {
            std::vector<double> frames, objects;
            for (int minute = 0; minute < 10; ++minute) {
                std::ranges::copy(game.Play(Minute), std::back_inserter(frames));
                objects.push_back(World::Current().ObjectCount());
            }
            state.counters[name + "_median_us"] = Percentile(frames, 50) * 1000;
            // The highest of ten samples, one after each minute, as the count changes while pieces
            // come and go.
            state.counters[name + "_objects"] = std::ranges::max(objects);
            state.counters[name + "_MB"] = ResidentMegabytes();
        };
        playTenMinutes("first");
        for (int minute = 0; minute < 50; ++minute) game.Play(Minute);
        playTenMinutes("last");
    }
}
BENCHMARK(GameHourOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

void GameRewardedGoldWithAThousandIcons(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Game game(RealAssets());
        game.playtest.DrawEveryFrame();
        FindWayToRun(game.playtest);
        while (IsRunUnderWay()) game.playtest.Step();
        // Two more seconds after the run, before the screen is requested.
        game.playtest.Step(2 * Playtest::FramesPerSecond);

        Bus::Instance().Broadcast(nullptr, RewardedGoldOpenRequest{1000});
        // Goes through Execute rather than Step because Execute drops the earlier frame times. The
        // figures then cover these 180 frames, the opening of the screen included.
        game.playtest.Execute("step 180");
        std::vector<double> milliseconds = game.playtest.FrameMicroseconds();
        for (double& frame : milliseconds) frame /= 1000;
        ReportFrames(state, milliseconds);
    }
}
BENCHMARK(GameRewardedGoldWithAThousandIcons)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

}  // namespace Korvane::Runvale
