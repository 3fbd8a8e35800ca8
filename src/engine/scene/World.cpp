#include "engine/scene/World.h"

#include "engine/assets/Loader.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/HookLists.h"
#include "engine/scene/Mailbox.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Services.h"
#include "engine/widgets/WidgetSystem.h"

namespace Korvane {
namespace {

World* current = nullptr;

int CountTree(const SceneObject& object) {
    int count = 1;
    for (int index = 0; index < object.ChildCount(); ++index) count += CountTree(object.Child(index));
    return count;
}

}  // namespace

World::World(WorldOptions worldOptions)
    : options(std::move(worldOptions)),
      random(options.seed),
      mailbox(std::make_shared<Mailbox>()),
      library(std::make_unique<AssetLibrary>()),
      hooks(std::make_unique<HookLists>()),
      scheduler(std::make_unique<Scheduler>()),
      graph(std::make_unique<SceneGraph>()) {
    if (current) Log::Fatal("there can be only one world at a time");
    current = this;
}

World::~World() {
    graph->DestroyAll();
    scheduler.reset();
    library.reset();
    while (!services.empty()) {
        const std::shared_ptr<void> last = std::move(services.back());
        services.pop_back();
    }
    Bus::Instance().Reset();
    current = nullptr;
}

World& World::Current() {
    if (!current) Log::Fatal("there is no world");
    return *current;
}

void World::LoadAssets(const TypeRegistry& types, const Documents& documents) {
    Loader(types, documents, *library).LoadAll();
}

void World::AddPoller(std::function<void()> poll) {
    pollers.push_back(std::move(poll));
}

void World::RunFrame(float seconds) {
    AdvanceTime(seconds);
    for (const auto& poll : pollers) poll();
    WorldState<Input>().BeginFrame();
    mailbox->Deliver();
    WorldState<WidgetSystem>().BeginFrame(WorldState<Input>());
    graph->AdvanceLoads();
    hooks->RunFirstFrames();
    RunPhysicsSteps();
    hooks->Run(Phase::Frame);
    scheduler->Run();
    hooks->Run(Phase::Animate);
    hooks->Run(Phase::AfterFrame);
    graph->DestroyDoomed();
}

void World::AdvanceTime(float seconds) {
    ++time.frame;
    time.realDelta = std::clamp(seconds, 0.f, LongestFrame);
    time.delta = time.realDelta * time.scale;
    time.realNow += time.realDelta;
    time.now += time.delta;
}

void World::RunPhysicsSteps() {
    for (physicsBacklog += time.delta; physicsBacklog >= PhysicsStep; physicsBacklog -= PhysicsStep) {
        hooks->Run(Phase::PhysicsStep);
        WorldState<Physics>().Step();
    }
}

int World::ObjectCount() const {
    int count = 0;
    for (const auto& root : graph->Roots()) count += CountTree(*root);
    return count;
}

const FrameTime& Time() {
    return World::Current().time;
}

void SetTimeScale(float scale) {
    World::Current().time.scale = std::max(scale, 0.f);
}

LocalTime LocalNow() {
    using namespace std::chrono;
    const World& world = World::Current();
    if (world.options.calendar) return world.options.calendar();
    return local_days(2030y / January / 1) + 12h + seconds(static_cast<std::int64_t>(world.time.realNow));
}

Random& Rng() {
    return World::Current().random;
}

const AssetLibrary& Assets() {
    return World::Current().Library();
}

}  // namespace Korvane
