/*
 * Times a world's frame with 100 animators, for three variants of one template. Loading and
 * spawning are done before the timed loop, so the figures hold the cost of RunFrame alone.
 */
#include <benchmark/benchmark.h>

#include "engine/EngineTypes.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Korvane {
namespace {

// The later two templates extend `posed` and change one Animator setting each, so a difference in
// time comes from that setting. Spin drives two curves on the child Coin; Still has none.
constexpr const char* Coins = R"(
template: posed
components:
  Animator:
    graph:
      states:
        Spin: {loop: true, Coin.rotation.y: {0: 0, 1: 360}, Coin.position.y: {0: 0, 0.5: 1, 1: 0}}
        Still:
children: {Coin: }
---
{template: decorative, extends: posed, components: {Animator: {decorative: true}}}
---
{template: still, extends: posed, components: {Animator: {state: Still}}}
)";

void FrameWith100Animators(benchmark::State& state, const char* id) {
    TypeRegistry types;
    RegisterEngineTypes(types);
    Documents documents;
    documents.Add("coins", Coins);
    World world;
    world.LoadAssets(types, documents);
    for (int count = 0; count < 100; ++count) Instantiate(*Assets().FindTemplate(id));
    for (auto _ : state) world.RunFrame(1.f / 60);
}
BENCHMARK_CAPTURE(FrameWith100Animators, posed, "posed");
BENCHMARK_CAPTURE(FrameWith100Animators, decorative, "decorative");
BENCHMARK_CAPTURE(FrameWith100Animators, still, "still");

}  // namespace
}  // namespace Korvane
