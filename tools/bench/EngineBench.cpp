/*
 * Measures the message bus and the physics queries. Broadcasting to three handlers stands beside
 * three direct calls of the same handlers, so the difference is the cost of the bus. The physics
 * benchmarks lay a track of 500 or 5000 resting boxes, then time moving triggers or a short cast
 * among them, which shows how the cost grows with colliders that are far away.
 */
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "engine/physics/Casts.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Korvane {
namespace {

struct Ping {
    int value;
};

constexpr int HandlerCount = 3;

// The handler keeps a reference, so `sum` must live as long as the handler can be called.
auto AddTo(int& sum) {
    return [&sum](const Ping& ping) {
        sum += ping.value;
        return true;
    };
}

void ThreePlainCalls(benchmark::State& state) {
    int sum = 0;
    std::vector<std::function<bool(const Ping&)>> handlers(HandlerCount, AddTo(sum));
    // Hides the handlers from the optimiser, which could otherwise see through the calls and
    // remove them.
    benchmark::DoNotOptimize(handlers.data());
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& handler : handlers) benchmark::DoNotOptimize(handler(Ping{1}));
    }
}
BENCHMARK(ThreePlainCalls);

void BroadcastToThreeHandlers(benchmark::State& state) {
    const World world;
    int sum = 0;
    for (int count = 0; count < HandlerCount; ++count) Bus::Instance().Subscribe<Ping>(CreateObject("Ear"), AddTo(sum));
    // Read after subscribing, so the counter holds what the broadcasts allocate. It is a total
    // over the iterations, not an average.
    const std::int64_t before = AllocationCount();
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(Bus::Instance().Broadcast(nullptr, Ping{1}));
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = allocations;
}
BENCHMARK(BroadcastToThreeHandlers);

constexpr int Columns = 9;
constexpr float TileSize = 4;

// Fills rows of nine from x = 0 and goes on towards negative z. Place 13 is row 1, column 4, so it
// lies at x = 16, z = -4.
Ref<SceneObject> AddBox(int place, float height) {
    const Ref<SceneObject> box = CreateObject("Box");
    const int row = place / Columns;
    box->SetPosition({static_cast<float>(place % Columns) * TileSize, height, static_cast<float>(-row) * TileSize});
    box->Add<BoxCollider>()->SetShape(Vec3(0), Vec3(TileSize - 1));
    return box;
}

void LayTrack(World& world, std::int64_t tiles) {
    for (int place = 0; place < tiles; ++place) AddBox(place, 0);
    // Runs one frame ahead of the timing, so that work done just once for new boxes stays out of
    // it.
    world.RunFrame(PhysicsStep);
}

void FrameWithMovingTriggersAmongRestingColliders(benchmark::State& state) {
    World world;
    std::vector<Ref<SceneObject>> movers;
    for (int count = 0; count < 30; ++count) {
        movers.push_back(AddBox(count * 5, 1));
        movers.back()->Find<Collider>()->SetTrigger(true);
        movers.back()->Add<Body>();
    }
    LayTrack(world, state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        // 50 frames one way and 50 back, 10 units each, keep the movers near the track however
        // long the benchmark runs.
        const Vec3 step(0, 0, Time().frame / 50 % 2 == 0 ? -0.2f : 0.2f);
        for (const auto& mover : movers) mover->SetPosition(mover->Position() + step);
        world.RunFrame(PhysicsStep);
    }
}
BENCHMARK(FrameWithMovingTriggersAmongRestingColliders)->Arg(500)->Arg(5000);

void ShortCastAmongRestingColliders(benchmark::State& state) {
    World world;
    LayTrack(world, state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        // Goes straight down through column 2, row 10, which is place 92 and exists in both track
        // lengths.
        benchmark::DoNotOptimize(LineCast({8, 3, -40}, {8, -7, -40}, LayerMask::All()));
    }
}
BENCHMARK(ShortCastAmongRestingColliders)->Arg(500)->Arg(5000);

}  // namespace
}  // namespace Korvane
