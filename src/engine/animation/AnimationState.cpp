/*
 * Parses animation states: track names become property addresses, keys become `Vec4` values and
 * conditions become transitions. `AnimationState::Read` first takes out the tracks, known by the
 * dot in their names, and then reads the settings that remain. `Accepts` later tests a parameter's
 * value against a parsed condition.
 */
#include "engine/animation/AnimationState.h"

#include <cctype>
#include <ranges>

namespace Korvane {

namespace {

using Kind = PropertyAddress::Kind;
using Test = AnimationTransition::Test;

const std::map<std::string, Kind> ObjectProperties{
    {"position", Kind::Position}, {"rotation", Kind::Rotation}, {"scale", Kind::Scale}, {"active", Kind::Active}};
const std::map<std::string, int> Axes{{"x", 0}, {"y", 1}, {"z", 2}, {"w", 3}, {"r", 0}, {"g", 1}, {"b", 2}, {"a", 3}};
const std::map<std::string, Test> Comparisons{{">", Test::Above}, {"<", Test::Below}, {"=", Test::Equal}};

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // Empty parts are kept, so `.scale` gives an empty path and `scale`, which addresses the
    // animator's own object.
    for (const auto part : std::views::split(text, separator)) parts.emplace_back(part.begin(), part.end());
    return parts;
}

/// Reads `path.[Component.]property[.axis][+]`.
void ReadTrackName(const Node& key, AnimationTrack& track) {
    std::string_view text = key.Text();
    const bool isOffset = text.ends_with('+');
    if (isOffset) text.remove_suffix(1);
    std::vector<std::string> parts = Split(text, '.');
    // An axis needs two parts before it: `Body.rotation.x` has one, while `Body.x` names a field
    // `x`.
    if (parts.size() > 2 && Axes.contains(parts.back())) {
        track.axis = Axes.at(parts.back());
        parts.pop_back();
    }
    const std::string& property = parts.back();
    // `IsTrack` demands a dot, so there are at least two parts here. The lower-case test refuses a
    // name that ends in a component, and also an empty last part.
    if (parts.size() > 3 || !std::islower(static_cast<unsigned char>(property[0]))) {
        key.FailExpecting("a track such as Body.scale, Body.rotation.x or Lamp.Light.intensity");
    }

    PropertyAddress& address = track.address;
    address.path = parts.front();
    // Only without a component do these words mean the object itself; `Lamp.Light.scale` is a
    // field of `Light`.
    if (parts.size() == 2 && ObjectProperties.contains(property)) {
        address.kind = ObjectProperties.at(property);
        if (address.kind == Kind::Active && address.path.empty()) key.Fail("an animator cannot switch itself off");
        return;
    }
    address.kind = property == "enabled" ? Kind::Enabled : isOffset ? Kind::FieldOffset : Kind::Field;
    address.field = property;
    if (parts.size() == 3) address.component = parts[1];
}

/// The type of a property is not known until a figure is at hand, so each value is read by its looks.
void ReadKey(const Node& node, Reader& reader, CurveOf<Vec4>::Key& key) {
    if (node.IsList()) {
        const std::vector<Node>& items = node.Items();
        if (items.size() < 2 || items.size() > 4) node.FailExpecting("two to four numbers");
        // Numbers left out keep these values: `[1, 0.5, 0]` becomes 1, 0.5, 0, 1, which as a
        // colour is opaque.
        key.value = {0, 0, 0, 1};
        for (int axis = 0; const Node& item : items) key.value[axis++] = item.Number();
    } else if (node.Text() == "true" || node.Text() == "false") {
        key.value = Vec4(node.Boolean() ? 1 : 0);
        // Overrides the track's usual ease, since a switch has nothing between its two values.
        key.timing.ease = Ease::Step;
    } else if (node.Text().starts_with('#')) {
        Color color;
        ReadValue(node, reader, color);
        key.value = {color.r, color.g, color.b, color.a};
    } else {
        key.value = Vec4(node.Number());
    }
}

AnimationTransition ParseTransition(const Node::Entry& entry) {
    const std::vector<std::string> words = Split(entry.key.Text(), ' ');
    const std::string& target = entry.value.Text();
    if (words.size() == 1) return {words[0], Test::IsSet, 0, target};
    if (words.size() == 2 && words[0] == "not") return {words[1], Test::IsClear, 0, target};
    if (words.size() != 3 || !Comparisons.contains(words[1])) {
        entry.key.FailExpecting("a condition such as 'armed', 'not armed' or 'speed > 2'");
    }
    // Wrapping the word in a node reuses the number parsing and ties a mistake to the key's place.
    // `speed > 2` gives the parameter `speed`, the test `Above` and the threshold 2.
    return {words[0], Comparisons.at(words[1]), Node(Node::Kind::Scalar, entry.key.Where(), words[2]).Number(), target};
}

bool IsTrack(const Node::Entry& entry) {
    return entry.key.Text().find('.') != std::string::npos;
}

}  // namespace

AnimationTrack AnimationTrack::Parse(const Node::Entry& entry, Ease usualEase, Reader& reader) {
    AnimationTrack track;
    ReadTrackName(entry.key, track);
    track.keys.ReadKeys(entry.value, usualEase, [&reader](const Node& node, auto& key) { ReadKey(node, reader, key); });
    return track;
}

bool AnimationTransition::Accepts(float value) const {
    switch (test) {
        case Test::IsSet: return value != 0;
        // An animator's parameter that was never set reads as 0, so `not armed` holds from the
        // start.
        case Test::IsClear: return value == 0;
        case Test::Above: return value > threshold;
        case Test::Below: return value < threshold;
        case Test::Equal: return value == threshold;
    }
    return false;
}

void AnimationTransitions::Read(const Node& node, Reader&) {
    // Unlike the states of a graph, transitions read later replace the earlier ones.
    clear();
    for (const Node::Entry& entry : node.Entries()) push_back(ParseTransition(entry));
}

void AnimationState::Read(const Node& node, Reader& reader) {
    // A copy, because tracks are erased from it while `node` is still being walked. It stays empty
    // when the state is not a map, and the settings keep their defaults.
    Node settings(Node::Kind::Map, node.Where());
    if (node.IsMap()) settings = node;
    const auto read = [&](std::string_view key, auto& value) {
        if (const Node* written = settings.Find(key)) ReadValue(*written, reader, value);
    };

    Ease ease = Ease::Linear;
    // Read ahead of the tracks, which take it as their usual ease.
    read("ease", ease);
    for (const Node::Entry& entry : node.Entries() | std::views::filter(IsTrack)) {
        tracks.push_back(AnimationTrack::Parse(entry, ease, reader));
        length = std::max(length, tracks.back().keys.EndTime());
        settings.Erase(entry.key.Text());
    }
    settings.AllowOnly({"length", "loop", "ease", "fade", "restart", "next", "when", "events"});

    // The map sorts the events by time, on which the range check below and `Animator::Enter` rely.
    std::map<float, std::string> operations;
    read("events", operations);
    for (const auto& [time, operation] : operations) {
        events.push_back({time, operation});
        length = std::max(length, time);
    }
    // Comes after the tracks and events, so that a written length wins. Keys up to 0.5 and an
    // event at 0.8 otherwise give 0.8.
    read("length", length);
    read("loop", loop);
    read("fade", fade);
    read("restart", restart);
    read("next", next);
    read("when", when);

    if (length < 0 || fade < 0) node.Fail("a length or fade must not be negative");
    if (loop && !next.empty()) node.Fail("a looping state never reaches its next one");
    if (!events.empty() && (events.front().time < 0 || events.back().time > length)) {
        node.At("events").Fail("an event lies outside its state's length");
    }
    // The animator divides by the length of a looping state, so one without a length must not
    // loop.
    loop = loop && length > 0;
}

}  // namespace Korvane
