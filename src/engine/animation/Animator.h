#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/animation/AnimatedProperty.h"

namespace Korvane {

class AnimationGraph;
struct AnimationState;
struct AnimationTransition;

/// Poses its object and the children by the states of an `AnimationGraph`.
///
/// Layer 0 begins in the default state each time the animator is enabled. Any state can also play on an upper layer,
/// where it overrides only what it drives, until it ends or the default state is asked for there.
/// Requests take effect when animators next take their turn; until then the old state is still the current one.
class Animator : public Component {
public:
    static constexpr int LayerCount = 3;

    static void Describe(Fields<Animator>& fields);
    void OnLoaded() override;

    /// A state that is playing already goes on, unless it is authored to restart.
    void Play(std::string_view stateName, int layer = 0);
    /// As `Play`, blending over that fraction of the current state's length.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = 0);
    /// At once: puts everything back to rest, forgets parameters and requests, and begins in the default state.
    void Rebind();

    // Parameters steer the transitions of layer 0.

    /// Stays set until a transition uses it. Where none does, it plays the state of its own name.
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(const std::string& name, float value);
    /// The value of a parameter of any kind; 0 when it is not set.
    float Parameter(const std::string& name) const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = std::max(value, 0.f); }

    bool HasState(std::string_view stateName) const;
    /// Empty on an empty layer, and once a state without a next one has played to its end.
    std::string_view CurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view stateName, int layer = 0) const { return CurrentStateName(layer) == stateName; }
    /// Lengths played so far: it grows past 1 in a loop, and is 1 when there is nothing left to play.
    float NormalizedTime(int layer = 0) const;
    /// Of the current state, in seconds at speed 1.
    float ClipLength(int layer = 0) const;

    /// Brings the poses of all decorative animators up to date. Call it before drawing.
    static void PoseDecorations();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playhead {
        const AnimationState* state = nullptr;
        double time = 0;
    };
    struct Request {
        const AnimationState* state = nullptr;
        float fade = 0;
    };
    struct AnimationLayer {
        Playhead current;
        bool ended = true;
        Playhead fading;
        float fadeLength = 0;
        float fadeLeft = 0;
        std::optional<Request> request;
    };
    struct ParameterValue {
        float value = 0;
        bool isTrigger = false;
    };
    /// One of the graph's properties on this figure.
    struct Slot {
        std::optional<AnimatedProperty> property;  ///< Only while some state drives it.
        Vec4 value{0};
        Vec4 fadingValue{0};
        bool driven = false;
    };

    void OnAnimate() override;

    void PlayByName(const std::string& stateName) { Play(stateName); }
    const AnimationState* FindState(std::string_view stateName) const;
    const AnimationState& StartState() const;
    bool IsBase(const AnimationLayer& layer) const { return &layer == &layers.front(); }

    void Begin();
    void Reset();
    void Advance(AnimationLayer& layer, float seconds);
    void Finish(AnimationLayer& layer);
    void Serve(AnimationLayer& layer, Request request);
    void Enter(AnimationLayer& layer, const AnimationState* state, float fade);
    void FollowTransitions();
    const AnimationState* TakeTransition(std::span<const AnimationTransition> transitions);
    const AnimationState* TakeTriggerNamingState();
    void QueueEvents(const AnimationState& state, double from, double to);
    void SendEvents();

    void ApplyPose();
    void Claim(const AnimationState* state);
    void Sample(Playhead playhead, Vec4 Slot::*into);
    void Blend(const AnimationLayer& layer);

    const AnimationGraph* graph = nullptr;
    std::string startState;
    Clock clock = Clock::Game;
    float speed = 1;
    /// No rule of the game depends on the pose, so it is worked out only for frames that are drawn.
    bool decorative = false;

    bool awake = false;
    bool poseStale = false;
    std::array<AnimationLayer, LayerCount> layers;
    std::map<std::string, ParameterValue> parameters;
    std::vector<std::string_view> dueEvents;
    std::vector<Slot> slots;
};

}  // namespace Korvane
