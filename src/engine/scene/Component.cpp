/*
 * Decides when a component's hooks run and hands its timed work to the scheduler. Switching the
 * component or its object ends in SyncLive, which compares the wanted state with `live` and, on a
 * change, updates the hook lists and calls the enable or disable hook. EnsureCreated has to come
 * first, because nothing goes live before it is created.
 */
#include "engine/scene/Component.h"

#include "engine/physics/Collider.h"
#include "engine/scene/HookLists.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace Korvane {

void Component::SetEnabled(bool value) {
    enabled = value;
    SyncLive();
}

Task Component::StartRoutine(Routine routine) {
    return owner->IsActive() ? World::Current().Jobs().Start(*this, std::move(routine)) : Task();
}

Task Component::After(float seconds, std::function<void()> call) {
    return World::Current().Jobs().Call(*this, seconds, false, std::move(call));
}

Task Component::Every(float interval, std::function<void()> call) {
    return World::Current().Jobs().Call(*this, interval, true, std::move(call));
}

Task Component::Tween(TweenTiming timing, std::function<void(float)> apply) {
    return World::Current().Jobs().Tween(*this, timing, std::move(apply));
}

void Component::OnContact(const Contact& contact) {
    if (contact.isTrigger && !contact.isFlat && contact.stage == Contact::Stage::Enter) OnTriggerEnter(*contact.other);
}

void Component::SkipPhase(Phase phase) {
    // The mark stays, so a later Join passes this phase over.
    skips[static_cast<std::size_t>(phase)] = true;
    World::Current().Hooks().Leave(*this, phase);
}

void Component::EnsureCreated() {
    if (created || !owner->IsActive()) return;
    // Set before the hook, so that a nested activation cannot run it twice.
    created = true;
    OnCreate();
}

// Compares what is with what should be, so hooks may switch anything on or off while others are still to be told.
void Component::SyncLive() {
    const bool shouldLive = enabled && created && !destroyed && owner->IsActive();
    if (live == shouldLive) return;
    // Also set first: an OnEnable that calls SetEnabled(false) gets its OnDisable at once, nested
    // inside it.
    live = shouldLive;
    if (live) {
        World::Current().Hooks().Join(*this);
        OnEnable();
    } else {
        World::Current().Hooks().Leave(*this);
        OnDisable();
    }
}

}  // namespace Korvane
