#pragma once

#include "engine/core/Easing.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Korvane {

class Job;

/// Names a running routine, delayed call or tween. Dropping it does not stop the work.
class Task {
public:
    Task() = default;
    explicit Task(Ref<Job> started) : job(started) {}

    bool IsRunning() const;
    /// Harmless when the work is over. A routine that cancels itself runs on to its next wait.
    void Cancel();

private:
    Ref<Job> job;
};

struct TweenTiming {
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
};

}  // namespace Korvane
