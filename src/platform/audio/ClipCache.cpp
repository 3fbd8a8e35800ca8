/*
 * Synthesises clips on one worker thread that takes jobs from a queue. Request makes one entry and
 * one job per recipe, Get moves a waiting job to the front, and Work stores the samples before it
 * sets `ready`. The mutex guards the queue but not the map, so Prepare and Get must not run at the
 * same time.
 */
#include "platform/audio/ClipCache.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Synthesiser.h"

namespace Korvane {

const ClipSamples& ClipCache::Get(const AudioClip& clip) {
    const ClipSamples& wanted = Request(clip);
    if (!wanted.ready) {
        const std::scoped_lock lock(queueMutex);
        std::ranges::stable_partition(queue, [&](const Job& job) { return job.result == &wanted; });
    }
    return wanted;
}

ClipSamples& ClipCache::Request(const AudioClip& clip) {
    const auto [entry, isNew] = clips.try_emplace(clip.GetRecipe());
    auto& [recipe, samples] = *entry;
    if (isNew) {
        samples.loops = clip.Loops();
        const std::scoped_lock lock(queueMutex);
        // The job can point into the map because `std::map` never moves its entries.
        queue.push_back({recipe.get(), &samples});
        queueFilled.notify_one();
    }
    return samples;
}

std::optional<ClipCache::Job> ClipCache::NextJob(const std::stop_token& stop) {
    std::unique_lock lock(queueMutex);
    queueFilled.wait(lock, stop, [this] { return !queue.empty(); });
    if (stop.stop_requested()) return {};
    const Job job = queue.front();
    queue.pop_front();
    return job;
}

void ClipCache::Work(const std::stop_token& stop) {
    while (const auto job = NextJob(stop)) {
        job->result->samples = Synthesise(*job->recipe);
        job->result->ready = true;
        job->result->ready.notify_all();
    }
}

}  // namespace Korvane
