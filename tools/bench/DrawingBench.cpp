/*
 * Times the sample scene from running the frame to finishing its presentation in an offscreen
 * window, and reports percentiles next to the benchmark's own average.
 */
#include <benchmark/benchmark.h>

#include "Figures.h"
#include "engine/scene/World.h"
#include "platform/graphics/Display.h"
#include "sample/SampleScene.h"

namespace Korvane {
namespace {

// A fixed count gives the percentiles enough values: of 300 sorted times, the 99th takes index
// 297.
constexpr int Frames = 300;

void SampleSceneFrame(benchmark::State& state) {
    Display display({.offscreen = true});
    World world;
    BuildSampleScene();
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = Stopwatch::now();
        world.RunFrame(1.f / 60);
        display.Draw();
        display.GetWindow().Present();
        display.GetWindow().Finish();
        milliseconds.push_back(MillisecondsSince(start));
    }
    ReportFrames(state, milliseconds);
}
BENCHMARK(SampleSceneFrame)->Iterations(Frames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace Korvane
