/*
 * Keeps the enabled listeners in the order of their enabling. Current takes the last, so when that
 * one is disabled, the one enabled before it counts again.
 */
#include "engine/audio/AudioListener.h"

#include "engine/scene/Services.h"

namespace Korvane {

namespace {

struct Listeners {
    std::vector<Ref<AudioListener>> enabled;
};

}  // namespace

Ref<AudioListener> AudioListener::Current() {
    const auto& listeners = WorldState<Listeners>().enabled;
    return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::OnEnable() {
    WorldState<Listeners>().enabled.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(WorldState<Listeners>().enabled, Ref<AudioListener>(this));
}

}  // namespace Korvane
