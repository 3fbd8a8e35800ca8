#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/audio/synth/Samples.h"

namespace Korvane {

class AudioClip;
struct Recipe;

/// The samples of a clip, which may still be on their way.
struct ClipSamples {
    bool loops = false;
    Samples samples;  ///< Not to be touched before `ready`; never changed after it.
    std::atomic<bool> ready = false;
};

/// Synthesises each clip once, on a thread of its own, and keeps the samples for as long as it lives itself.
class ClipCache {
public:
    /// Has the clip synthesised when there is nothing more urgent to do.
    void Prepare(const AudioClip& clip) { Request(clip); }
    /// Returns at once. A clip that is not ready goes to the head of the queue.
    const ClipSamples& Get(const AudioClip& clip);

private:
    struct Job {
        const Recipe* recipe;
        ClipSamples* result;
    };

    ClipSamples& Request(const AudioClip& clip);
    std::optional<Job> NextJob(const std::stop_token& stop);
    void Work(const std::stop_token& stop);

    std::map<std::shared_ptr<const Recipe>, ClipSamples> clips;
    std::mutex queueMutex;
    std::condition_variable_any queueFilled;
    std::deque<Job> queue;
    std::jthread worker{[this](const std::stop_token& stop) { Work(stop); }};  ///< Last, so that it ends first.
};

}  // namespace Korvane
