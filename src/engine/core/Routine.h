#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/core/Time.h"

namespace Korvane {

/// What a routine waits for. No wait, however short, ends in the frame that began it.
struct Wait {
    float seconds = 0;
    Clock clock = Clock::Game;
};

inline Wait NextFrame() {
    return {};
}
inline Wait Seconds(float seconds) {
    return {seconds, Clock::Game};
}
inline Wait RealSeconds(float seconds) {
    return {seconds, Clock::Real};
}

/// A frame-stepped coroutine. It does nothing until a component starts it or another routine awaits it, and it can
/// await a `Wait` or a nested routine, which costs no frame of its own.
///
/// Take parameters by value, and make no routine of a capturing lambda. g++ 12 frees an aggregate temporary inside a
/// `co_await` expression twice, so name a record before passing it: never `co_await Run(Record{text})`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Where a started routine stands; shared by all routines nested in it.
    struct Progress {
        Frame innermost;
        Wait wait;
    };

    struct promise_type {
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) noexcept {
                const Frame caller = finished.promise().caller;
                if (caller) return caller;
                return std::noop_coroutine();
            }
        };
        struct Pause : std::suspend_always {
            void await_suspend(Frame waiting) const { *waiting.promise().progress = {waiting, wait}; }
            Wait wait;
        };
        struct Descend : std::suspend_always {
            Frame await_suspend(Frame outer) const {
                nested.promise().caller = outer;
                nested.promise().progress = outer.promise().progress;
                return nested;
            }
            Frame nested;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        Pause await_transform(Wait wait) { return {{}, wait}; }
        Descend await_transform(const Routine& nested) { return {{}, nested.frame}; }

        Frame caller;
        Progress* progress = nullptr;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineJob;

    explicit Routine(Frame start) : frame(start) {}

    Frame frame;
};

}  // namespace Korvane
