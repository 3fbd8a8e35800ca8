/*
 * Loads a graph of animation states and readies it for animators. Reading merges states by name;
 * `OnLoaded` then checks that the states named as targets exist and gives each track a slot, its
 * index in one list of distinct properties. Animators size their own slots from that list, so it
 * must be complete before they begin.
 */
#include "engine/animation/AnimationGraph.h"

namespace Korvane {

void AnimationGraph::Describe(Fields<AnimationGraph>& fields) {
    fields.Require("states", &AnimationGraph::states)
        .Add("default", &AnimationGraph::defaultState)
        .Add("when", &AnimationGraph::when);
}

void AnimationGraph::States::Read(const Node& node, Reader& reader) {
    for (const Node::Entry& entry : node.Entries()) {
        AnimationState state{.name = entry.key.Text()};
        state.Read(entry.value, reader);
        // A state of the same name is replaced whole, in its old place; its tracks are not merged.
        const auto inherited = std::ranges::find(*this, state.name, &AnimationState::name);
        (inherited == end() ? emplace_back() : *inherited) = std::move(state);
    }
}

void AnimationGraph::OnLoaded() {
    if (states.empty()) throw InvalidData("a graph needs at least one state");
    if (defaultState.empty()) defaultState = states.front().name;
    RequireState(defaultState);
    for (const AnimationTransition& transition : when) RequireState(transition.target);
    for (AnimationState& state : states) {
        if (!state.next.empty()) RequireState(state.next);
        for (const AnimationTransition& transition : state.when) RequireState(transition.target);
        for (AnimationTrack& track : state.tracks) track.slot = SlotOf(track.address);
    }
}

const AnimationState* AnimationGraph::FindState(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &AnimationState::name);
    return found == states.end() ? nullptr : &*found;
}

void AnimationGraph::RequireState(const std::string& stateName) const {
    if (!FindState(stateName)) throw InvalidData("there is no animation state '" + stateName + "'");
}

std::size_t AnimationGraph::SlotOf(const PropertyAddress& address) {
    // An address leaves out the axis, so tracks for `Body.rotation.x` and `Body.rotation.y` share
    // one slot.
    const auto slot = static_cast<std::size_t>(std::ranges::find(properties, address) - properties.begin());
    if (slot == properties.size()) properties.push_back(address);
    return slot;
}

}  // namespace Korvane
