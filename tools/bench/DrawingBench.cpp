#include <benchmark/benchmark.h>

#include "engine/scene/World.h"
#include "platform/graphics/Display.h"
#include "sample/SampleScene.h"

namespace Korvane {
namespace {

constexpr int Frames = 300;

void SampleSceneFrame(benchmark::State& state) {
    Display display({.offscreen = true});
    World world;
    BuildSampleScene();
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        world.RunFrame(1.f / 60);
        display.Draw();
        display.GetWindow().Present();
        display.GetWindow().Finish();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(SampleSceneFrame)->Iterations(Frames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace Korvane
