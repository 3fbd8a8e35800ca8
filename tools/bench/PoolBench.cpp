#include <benchmark/benchmark.h>

#include "engine/scene/World.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/PoolObject.h"

namespace Korvane {
namespace {

/// Reuses the youngest of that many copies while all the others are in use.
void PoolReuse(benchmark::State& state) {
    World world;
    CreateObject("pool")->Add<ObjectPool>();
    const Ref<PoolObject> original = CreateObject("tile")->Add<PoolObject>();
    Ref<PoolObject> youngest;
    for (int copy = 0; copy < state.range(0); ++copy) youngest = original->Spawn();

    for (auto _ : state) {
        youngest->Dispose();
        youngest = original->Spawn();
    }
}
BENCHMARK(PoolReuse)->Arg(10)->Arg(1000);

}  // namespace
}  // namespace Korvane
