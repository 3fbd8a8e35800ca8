#pragma once

#include <optional>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Curve.h"

namespace Korvane {

/// The keys of one property, or of one axis of it.
struct AnimationTrack {
    PropertyAddress address;
    std::optional<int> axis;
    CurveOf<Vec4> keys;
    std::size_t slot = 0;  ///< The place of `address` among the graph's properties.

    /// From an entry such as `Body/Head.rotation.x: {0: 0, 0.2: 30}`.
    static AnimationTrack Parse(const Node::Entry& entry, Ease usualEase, Reader& reader);
};

/// Leads to the state `target` once a parameter passes a test.
struct AnimationTransition {
    enum class Test { IsSet, IsClear, Above, Below, Equal };

    std::string parameter;
    Test test = Test::IsSet;
    float threshold = 0;
    std::string target;

    bool Accepts(float value) const;
};

/// Authored as a map from a condition (`armed`, `not armed`, `speed > 2`, `speed < 2`, `mood = 3`) to a state.
struct AnimationTransitions : std::vector<AnimationTransition> {
    void Read(const Node& node, Reader& reader);
};

/// A named clip and the ways out of it.
struct AnimationState {
    struct Event {
        float time = 0;
        std::string operation;
    };

    std::string name;
    float length = 0;
    float fade = 0;  ///< Seconds over which this state blends in.
    bool loop = false;
    bool restart = false;  ///< Asking for it while it plays starts it over.
    std::string next;
    std::vector<AnimationTrack> tracks;
    std::vector<Event> events;
    AnimationTransitions when;

    void Read(const Node& node, Reader& reader);
};

}  // namespace Korvane
