#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/assets/Asset.h"

namespace Korvane {

/// The states that an `Animator` can be in, shared by all figures that move alike.
class AnimationGraph : public Asset {
public:
    static void Describe(Fields<AnimationGraph>& fields);
    void OnLoaded() override;

    /// Null for an unknown name.
    const AnimationState* FindState(std::string_view stateName) const;
    /// The state named as the default, or else the first.
    const AnimationState& DefaultState() const { return *FindState(defaultState); }
    /// The transitions that lead out of every state.
    const AnimationTransitions& CommonTransitions() const { return when; }
    /// Everything that any state drives, by the tracks' slots.
    const std::vector<PropertyAddress>& Properties() const { return properties; }

private:
    /// Reading adds to the states there are, which is how a graph extends another.
    struct States : std::vector<AnimationState> {
        void Read(const Node& node, Reader& reader);
    };

    void RequireState(const std::string& stateName) const;
    std::size_t SlotOf(const PropertyAddress& address);

    States states;
    std::string defaultState;
    AnimationTransitions when;
    std::vector<PropertyAddress> properties;
};

}  // namespace Korvane
