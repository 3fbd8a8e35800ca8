#pragma once

#include "engine/scene/Component.h"

namespace Korvane {

/// Work that goes on over frames on behalf of a component.
class Job : public Tracked {
public:
    explicit Job(const Component& jobOwner) : owner(jobOwner) {}

    virtual bool IsRunning() const { return !finished && owner; }
    void Finish() { finished = true; }
    /// Called once a frame while the job runs.
    virtual void Advance() = 0;

protected:
    Ref<Component> owner;

private:
    bool finished = false;
};

class Scheduler {
public:
    Task Call(const Component& owner, float delay, bool repeat, std::function<void()> call);
    Task Start(const Component& owner, Routine routine);
    Task Tween(const Component& owner, TweenTiming timing, std::function<void(float)> apply);

    /// Due calls, then waiting routines, then tweens; each oldest first.
    void Run();

private:
    using Jobs = std::vector<std::unique_ptr<Job>>;

    static void Run(Jobs& jobs);

    Jobs calls;
    Jobs routines;
    Jobs tweens;
};

}  // namespace Korvane
