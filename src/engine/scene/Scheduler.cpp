#include "engine/scene/Scheduler.h"

namespace Korvane {
namespace {

/// Frame times are floats: sixty frames of 1/60 s must still count as one second.
constexpr double TimeTolerance = 1e-5;

/// The end of a wait, which never comes in the frame that began it.
class Deadline {
public:
    explicit Deadline(Wait wait = {})
        : clock(wait.clock), firstFrame(Time().frame), due(Time().Now(clock) + wait.seconds) {}

    bool HasPassed() const { return Time().frame > firstFrame && Time().Now(clock) + TimeTolerance >= due; }
    void Postpone(float seconds) { due += seconds; }

private:
    Clock clock;
    std::int64_t firstFrame;
    double due;
};

class CallJob final : public Job {
public:
    CallJob(const Component& jobOwner, float seconds, bool repeating, std::function<void()> function)
        : Job(jobOwner), deadline(Seconds(seconds)), interval(seconds), repeat(repeating), call(std::move(function)) {}

    void Advance() override {
        if (!deadline.HasPassed()) return;
        deadline.Postpone(interval);
        if (!repeat) Finish();
        call();
    }

private:
    Deadline deadline;
    float interval;
    bool repeat;
    std::function<void()> call;
};

class TweenJob final : public Job {
public:
    TweenJob(const Component& jobOwner, TweenTiming tweenTiming, std::function<void(float)> function)
        : Job(jobOwner),
          timing(tweenTiming),
          start(Time().Now(timing.clock) + timing.delay),
          apply(std::move(function)) {}

    void Advance() override {
        const double elapsed = Time().Now(timing.clock) - start;
        if (elapsed < 0) return;
        const bool over = elapsed + TimeTolerance >= timing.duration;
        if (over) Finish();
        apply(over ? 1 : Eased(timing.ease, static_cast<float>(elapsed / timing.duration)));
    }

private:
    TweenTiming timing;
    double start;
    std::function<void(float)> apply;
};

}  // namespace

class RoutineJob final : public Job {
public:
    RoutineJob(const Component& jobOwner, Routine started)
        : Job(jobOwner), deactivations(jobOwner.Deactivations()), routine(std::move(started)) {
        progress.innermost = routine.frame;
        routine.frame.promise().progress = &progress;
    }

    bool IsRunning() const override { return Job::IsRunning() && owner->Deactivations() == deactivations; }

    void Advance() override {
        if (deadline.HasPassed()) Step();
    }

    void Step() {
        progress.innermost.resume();
        if (routine.frame.done()) Finish();
        deadline = Deadline(progress.wait);
    }

private:
    std::uint32_t deactivations;  ///< Of the owner's object at the start; one more stops the routine for good.
    Routine routine;
    Routine::Progress progress;
    Deadline deadline;
};

Task Scheduler::Call(const Component& owner, float delay, bool repeat, std::function<void()> call) {
    return Task(*calls.emplace_back(std::make_unique<CallJob>(owner, delay, repeat, std::move(call))));
}

Task Scheduler::Start(const Component& owner, Routine routine) {
    auto& job =
        static_cast<RoutineJob&>(*routines.emplace_back(std::make_unique<RoutineJob>(owner, std::move(routine))));
    job.Step();
    return Task(job);
}

Task Scheduler::Tween(const Component& owner, TweenTiming timing, std::function<void(float)> apply) {
    return Task(*tweens.emplace_back(std::make_unique<TweenJob>(owner, timing, std::move(apply))));
}

void Scheduler::Run() {
    Run(calls);
    Run(routines);
    Run(tweens);
}

void Scheduler::Run(Jobs& jobs) {
    // Jobs are freed only here, so none is ever freed while its own code runs.
    for (std::size_t index = 0, count = jobs.size(); index < count; ++index) {
        if (jobs[index]->IsRunning()) jobs[index]->Advance();
    }
    std::erase_if(jobs, [](const auto& job) { return !job->IsRunning(); });
}

bool Task::IsRunning() const {
    return job && job->IsRunning();
}

void Task::Cancel() {
    if (job) job->Finish();
}

}  // namespace Korvane
