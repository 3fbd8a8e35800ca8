/*
 * Plays a graph's states on layers and poses the figure from them. In `OnAnimate` each layer
 * advances and serves its request, the base layer follows transitions, and then the pose is
 * applied and due events are sent. Tracks meet in `slots`, which run parallel to the graph's
 * properties, with later layers written over earlier ones. Requests and parameter changes must set
 * `awake`, or the turn is skipped. Decorative animators are posed by `PoseDecorations` instead of
 * in their turn.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/core/Log.h"
#include "engine/scene/Services.h"

namespace Korvane {

namespace {

/// Keeps the rounding of summed frame times from making a clip last one frame longer.
constexpr double EndTolerance = 1e-5;
constexpr float FullTurn = 360;

struct Decorations {
    std::vector<Ref<Animator>> animators;
};

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("graph", &Animator::graph)
        .Add("state", &Animator::startState)
        .Add("clock", &Animator::clock)
        .Add("speed", &Animator::speed)
        .Add("decorative", &Animator::decorative)
        .Bind("Play", &Animator::PlayByName)
        .Bind("SetTrigger", &Animator::SetTrigger)
        .Bind("Rebind", &Animator::Rebind);
}

void Animator::OnLoaded() {
    if (speed < 0) throw InvalidData("speed must not be negative");
    // `StartState` dereferences the lookup unchecked and relies on this test.
    if (!startState.empty() && !HasState(startState)) {
        throw InvalidData("there is no animation state '" + startState + "'");
    }
}

void Animator::OnEnable() {
    if (decorative) WorldState<Decorations>().animators.emplace_back(this);
    Begin();
}

void Animator::OnDisable() {
    if (decorative) std::erase(WorldState<Decorations>().animators, Ref<Animator>(this));
    Reset();
}

// Requests and questions

void Animator::Play(std::string_view stateName, int layer) {
    // Served in the next `OnAnimate`, so the current state does not change at once. A second
    // request before then replaces the first, but an unknown name leaves it standing.
    if (const AnimationState* state = FindState(stateName)) layers.at(layer).request = {state, state->fade};
    awake = true;
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer) {
    // Measured by the clip now playing, not the one asked for: 0.25 of a 2-second clip fades for
    // 0.5 seconds.
    const float fade = normalizedDuration * ClipLength(layer);
    if (const AnimationState* state = FindState(stateName)) layers.at(layer).request = {state, fade};
    awake = true;
}

void Animator::Rebind() {
    // Lets go of every property, so that `Begin` has the parts looked up again, including those
    // replaced since.
    Reset();
    if (IsLive()) Begin();
}

void Animator::SetTrigger(const std::string& name) {
    // Stays set until a transition or a state of that name uses it up, or a reset clears it.
    parameters[name] = {.value = 1, .isTrigger = true};
    awake = true;
}

void Animator::SetFloat(const std::string& name, float value) {
    parameters[name] = {.value = value};
    awake = true;
}

float Animator::Parameter(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second.value;
}

bool Animator::HasState(std::string_view stateName) const {
    return graph && graph->FindState(stateName);
}

std::string_view Animator::CurrentStateName(int layer) const {
    const AnimationState* state = layers.at(layer).current.state;
    // A state without a length is a standing pose, which lasts.
    if (!state || (layers[layer].ended && state->length > 0)) return {};
    return state->name;
}

float Animator::NormalizedTime(int layer) const {
    const float length = ClipLength(layer);
    // The time of a looping state is not wrapped, so this can pass 1: 3 seconds into a 2-second
    // loop gives 1.5.
    return length > 0 ? static_cast<float>(layers[layer].current.time / length) : 1;
}

float Animator::ClipLength(int layer) const {
    const AnimationState* state = layers.at(layer).current.state;
    return state ? state->length : 0;
}

const AnimationState* Animator::FindState(std::string_view stateName) const {
    if (!graph) return nullptr;
    const AnimationState* state = graph->FindState(stateName);
    if (!state) Log::Warning("{} has no animation state '{}'", Name(), stateName);
    return state;
}

const AnimationState& Animator::StartState() const {
    return startState.empty() ? graph->DefaultState() : *graph->FindState(startState);
}

// The state machine

void Animator::Begin() {
    if (!graph) return;
    slots.resize(graph->Properties().size());
    Enter(layers.front(), &StartState(), 0);
    awake = true;
    if (!decorative) ApplyPose();
}

void Animator::Reset() {
    layers = {};
    parameters.clear();
    dueEvents.clear();
    // With the layers empty nothing is claimed, so this puts the held properties back at rest and
    // releases them.
    ApplyPose();
}

void Animator::OnAnimate() {
    if (!awake || !graph) return;
    const float seconds = Time().Delta(clock) * speed;
    // Time passes first, so that a state which ends in this very frame can be asked for again.
    for (AnimationLayer& layer : layers) {
        Advance(layer, seconds);
        if (layer.request) Serve(layer, *std::exchange(layer.request, std::nullopt));
    }
    FollowTransitions();
    // Sleeps once all layers have ended and no fade is left. Conditions can then change only
    // through the setters, which wake it.
    awake = std::ranges::any_of(layers, [](const AnimationLayer& layer) { return !layer.ended || layer.fadeLeft > 0; });
    if (poseStale && !decorative) ApplyPose();
    if (!dueEvents.empty()) SendEvents();
}

void Animator::Advance(AnimationLayer& layer, float seconds) {
    if (layer.fadeLeft > 0) {
        // Runs even when the layer has ended, so that a short clip cannot freeze its own blend.
        // The state being left keeps moving too.
        layer.fadeLeft -= seconds;
        layer.fading.time += seconds;
        poseStale = true;
    }
    if (layer.ended) return;

    const AnimationState& state = *layer.current.state;
    const double from = layer.current.time;
    // For a clip of 0.5 seconds, 0.499995 already counts as the end. A state without a length
    // finishes in its first turn.
    const bool finishes = !state.loop && from + seconds >= state.length - EndTolerance;
    layer.current.time = finishes ? state.length : from + seconds;
    poseStale = true;
    if (!state.events.empty()) QueueEvents(state, from, layer.current.time);
    if (finishes) Finish(layer);
}

void Animator::Finish(AnimationLayer& layer) {
    const AnimationState& state = *layer.current.state;
    // Set before `Serve`, so that a state which names itself as `next` starts over instead of
    // counting as still playing.
    layer.ended = true;
    if (const AnimationState* next = graph->FindState(state.next)) {
        Serve(layer, {next, next->fade});
    } else if (!IsBase(layer) && state.length > 0) {
        // A finished clip above the base layer gives way to the layers below, fading out for as
        // long as it fades in. A pose without a length stays.
        Enter(layer, nullptr, state.fade);
    }
}

void Animator::Serve(AnimationLayer& layer, Request request) {
    // Above the base layer the start state stands for none, so asking for it clears the layer.
    const AnimationState* state = !IsBase(layer) && request.state == &StartState() ? nullptr : request.state;
    // Asking for the state that is playing changes nothing, unless it is marked `restart`. An
    // ended state is entered afresh.
    const bool goesOn = state == layer.current.state && (!state || (!layer.ended && !state->restart));
    if (!goesOn) Enter(layer, state, request.fade);
}

void Animator::Enter(AnimationLayer& layer, const AnimationState* state, float fade) {
    // Only the state just left is blended from; it replaces whatever an unfinished fade was
    // leaving.
    layer.fading = layer.current;
    layer.fadeLength = layer.fadeLeft = fade;
    layer.current = {state};
    // An empty layer counts as ended, which keeps `Advance` from dereferencing its null state.
    layer.ended = !state;
    poseStale = true;
    // `QueueEvents` leaves out its starting time, so an event at 0 is queued here. Times are
    // distinct and sorted, so only the first can be at 0.
    if (state && !state->events.empty() && state->events.front().time == 0) {
        dueEvents.push_back(state->events.front().operation);
    }
}

void Animator::FollowTransitions() {
    AnimationLayer& base = layers.front();
    const AnimationState* target = TakeTransition(base.current.state->when);
    // At most one transition is followed in a turn: the state's own come first, then the common
    // ones, then a trigger that bears a state's name.
    if (!target) target = TakeTransition(graph->CommonTransitions());
    if (!target) target = TakeTriggerNamingState();
    if (target) Serve(base, {target, target->fade});
}

const AnimationState* Animator::TakeTransition(std::span<const AnimationTransition> transitions) {
    for (const AnimationTransition& transition : transitions) {
        if (!transition.Accepts(Parameter(transition.parameter))) continue;
        const auto used = parameters.find(transition.parameter);
        if (used != parameters.end() && used->second.isTrigger) {
            // A trigger is spent on the first transition that accepts it.
            parameters.erase(used);
        } else if (transition.target == layers.front().current.state->name) {
            continue;  // A lasting condition must not keep the other transitions from being tried.
        }
        return graph->FindState(transition.target);
    }
    return nullptr;
}

const AnimationState* Animator::TakeTriggerNamingState() {
    for (auto parameter = parameters.begin(); parameter != parameters.end(); ++parameter) {
        const AnimationState* state = parameter->second.isTrigger ? graph->FindState(parameter->first) : nullptr;
        // A trigger that names no state stays set for a later transition.
        if (!state) continue;
        parameters.erase(parameter);
        return state;
    }
    return nullptr;
}

/// Queues the events after `from`, up to and including `to`.
void Animator::QueueEvents(const AnimationState& state, double from, double to) {
    // In a 1-second loop with an event at 0.2, going from 0.9 to 1.3 tries laps 0 and 1 and queues
    // the event at 1.2. A frame longer than the loop queues it once for each lap passed.
    for (double lap = state.loop ? std::floor(from / state.length) * state.length : 0; lap <= to; lap += state.length) {
        for (const AnimationState::Event& event : state.events) {
            if (lap + event.time > from && lap + event.time <= to) dueEvents.push_back(event.operation);
        }
        if (!state.loop) break;
    }
}

/// Comes last in the animator's turn, because an operation may do anything to it.
void Animator::SendEvents() {
    // The list is emptied before the first call, so that events queued by an operation do not
    // disturb this loop.
    for (const std::string_view operation : std::exchange(dueEvents, {})) {
        if (!IsLive()) return;
        if (!Owner().CallByName(operation)) Log::Error("Nothing on {} takes the animation event {}", Name(), operation);
    }
}

// The pose

void Animator::PoseDecorations() {
    // By index: a pose can switch further animators on and off.
    const std::vector<Ref<Animator>>& animators = WorldState<Decorations>().animators;
    for (std::size_t index = 0; index < animators.size(); ++index) {
        if (animators[index]->poseStale) animators[index]->ApplyPose();
    }
}

void Animator::ApplyPose() {
    poseStale = false;
    for (Slot& slot : slots) slot.driven = false;
    for (const AnimationLayer& layer : layers) {
        Claim(layer.current.state);
        if (layer.fadeLeft > 0) Claim(layer.fading.state);
    }
    for (Slot& slot : slots) {
        // Starting from neutral keeps undriven properties at rest, as well as the axes that a
        // single-axis track leaves out.
        if (slot.property) slot.value = slot.property->Neutral();
    }
    for (const AnimationLayer& layer : layers) {
        if (layer.fadeLeft > 0) {
            Blend(layer);
        } else {
            Sample(layer.current, &Slot::value);
        }
    }
    for (Slot& slot : slots) {
        if (slot.property) slot.property->Set(slot.value);
        // Released only after `Set` has written the neutral value, so that the next claim records
        // the true rest.
        if (!slot.driven) slot.property.reset();
    }
}

void Animator::Claim(const AnimationState* state) {
    if (!state) return;
    for (const AnimationTrack& track : state->tracks) {
        Slot& slot = slots[track.slot];
        // Creating the property records its rest. One already held is kept, or an animated value
        // would be taken for the rest.
        if (!slot.property) slot.property.emplace(track.address, Owner());
        slot.driven = true;
    }
}

void Animator::Sample(Playhead playhead, Vec4 Slot::*into) {
    if (!playhead.state) return;
    const AnimationState& state = *playhead.state;
    const double length = state.length;
    const auto time =
        static_cast<float>(state.loop ? std::fmod(playhead.time, length) : std::min(playhead.time, length));
    for (const AnimationTrack& track : state.tracks) {
        const Vec4 sample = track.keys.Evaluate(time);
        Vec4& value = slots[track.slot].*into;
        if (track.axis) {
            value[*track.axis] = sample.x;
        } else {
            value = sample;
        }
    }
}

void Animator::Blend(const AnimationLayer& layer) {
    // Both sides start from what the lower layers left, so a property driven by only one of the
    // two states blends with that value.
    for (Slot& slot : slots) slot.fadingValue = slot.value;
    Sample(layer.fading, &Slot::fadingValue);
    Sample(layer.current, &Slot::value);
    for (std::size_t index = 0; index < slots.size(); ++index) {
        Vec4 gap = slots[index].fadingValue - slots[index].value;
        // A figure that has spun round must not unwind.
        if (graph->Properties()[index].kind == PropertyAddress::Kind::Rotation) {
            // Fading from 350 degrees to 0 has a gap of 350; taking off one full turn leaves -10,
            // the short way round.
            gap -= glm::round(gap / FullTurn) * FullTurn;
        }
        // The share of the old pose shrinks from 1 towards 0. `ApplyPose` blends only while
        // `fadeLeft` is above 0, so the length is not 0 here.
        slots[index].value += gap * (layer.fadeLeft / layer.fadeLength);
    }
}

}  // namespace Korvane
