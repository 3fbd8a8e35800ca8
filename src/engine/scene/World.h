#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Korvane {

class AssetLibrary;
class Documents;
class HookLists;
class Mailbox;
class SceneGraph;
class Scheduler;
class TypeRegistry;

struct WorldOptions {
    std::uint64_t seed = 0;
    /// The player's calendar. Without one, the date begins at noon on 1 January 2030 and follows the world's real time.
    std::function<LocalTime()> calendar;
};

/// Everything that runs: scenes, time, waiting work and assets. There is one at a time, and the engine's free
/// functions (`Time`, `Rng`, `Instantiate`, `Service` and so on) act on it.
class World {
public:
    explicit World(WorldOptions worldOptions = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Destroys all scene objects, with their hooks.
    ~World();

    static World& Current();

    /// Builds and checks all assets, once and before any scene is loaded. Throws `AssetError`.
    void LoadAssets(const TypeRegistry& types, const Documents& documents);

    /// Runs one frame that took `seconds`, up to but not including its drawing.
    void RunFrame(float seconds);

    /// `poll` runs at the start of every frame, to hand over what devices have finished.
    void AddPoller(std::function<void()> poll);
    /// Other threads may keep and use the mailbox after the world is gone; their calls then never run.
    const std::shared_ptr<Mailbox>& GetMailbox() const { return mailbox; }

    /// Live scene objects, inactive ones included and templates not.
    int ObjectCount() const;

    // The engine's own parts.
    AssetLibrary& Library() const { return *library; }
    SceneGraph& Graph() const { return *graph; }
    HookLists& Hooks() const { return *hooks; }
    Scheduler& Jobs() const { return *scheduler; }

private:
    friend const FrameTime& Time();
    friend void SetTimeScale(float scale);
    friend LocalTime LocalNow();
    friend Random& Rng();
    friend class ServiceTable;

    void AdvanceTime(float seconds);
    void RunPhysicsSteps();

    WorldOptions options;
    FrameTime time;
    double physicsBacklog = 0;
    Random random;
    std::vector<std::function<void()>> pollers;
    std::vector<std::shared_ptr<void>> services;
    std::shared_ptr<Mailbox> mailbox;
    std::unique_ptr<AssetLibrary> library;
    std::unique_ptr<HookLists> hooks;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<SceneGraph> graph;
};

}  // namespace Korvane
