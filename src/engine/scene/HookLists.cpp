/*
 * Keeps a list of live components for each phase and calls their hooks in order. A component that
 * has not started waits among the newcomers until RunFirstFrames starts it and joins it to its
 * phases. `listed` holds its place in each list, so leaving needs no search and just puts a null
 * there, which the next Run of that phase closes up.
 */
#include "engine/scene/HookLists.h"

namespace Korvane {
namespace {

constexpr Phase AllPhases[] = {Phase::PhysicsStep, Phase::Frame, Phase::Animate, Phase::AfterFrame};

std::size_t IndexOf(Phase phase) {
    return static_cast<std::size_t>(phase);
}

}  // namespace

void HookLists::Join(Component& component) {
    if (component.started) {
        for (Phase phase : AllPhases) Join(component, phase);
        return;
    }
    newcomers.emplace_back(component);
    // Something made in mid-frame is drawn in that frame, so it is animated in it too.
    Join(component, Phase::Animate);
}

void HookLists::Join(Component& component, Phase phase) {
    const std::size_t index = IndexOf(phase);
    // A newcomer is already listed for Animate when RunFirstFrames joins it to all phases; this
    // keeps it from being listed twice.
    if (component.skips[index] || component.listed[index] != Component::NotListed) return;
    component.listed[index] = static_cast<int>(lists[index].members.size());
    lists[index].members.push_back(&component);
}

void HookLists::Leave(Component& component) {
    for (Phase phase : AllPhases) Leave(component, phase);
}

void HookLists::Leave(Component& component, Phase phase) {
    const int place = std::exchange(component.listed[IndexOf(phase)], Component::NotListed);
    if (place == Component::NotListed) return;
    List& list = lists[IndexOf(phase)];
    list.members[place] = nullptr;
    list.hasGaps = true;
}

void HookLists::RunFirstFrames() {
    while (!newcomers.empty()) {
        for (const Ref<Component>& component : std::exchange(newcomers, {})) {
            // A component switched off and on again while it waits is among the newcomers twice;
            // `started` stops the second turn.
            if (!component || !component->live || component->started) continue;
            component->started = true;
            Join(*component);
            component->OnFirstFrame();
        }
    }
}

void HookLists::Run(Phase phase) {
    constexpr void (Component::*Hooks[])() = {&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnAnimate,
                                              &Component::OnAfterFrame};
    CloseGaps(phase);
    const std::vector<Component*>& members = lists[IndexOf(phase)].members;
    const auto hook = Hooks[IndexOf(phase)];
    // Goes by index up to a fixed count, because a hook may add members and so move the vector's
    // storage.
    for (std::size_t place = 0, count = members.size(); place < count; ++place) {
        if (members[place]) (members[place]->*hook)();
    }
}

void HookLists::CloseGaps(Phase phase) {
    List& list = lists[IndexOf(phase)];
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.members, nullptr);
    int place = 0;
    // With A, null and B, B moves from place 2 to 1, and its own record must follow.
    for (Component* member : list.members) member->listed[IndexOf(phase)] = place++;
}

}  // namespace Korvane
