#pragma once

#include <vector>

#include "engine/assets/Values.h"
#include "engine/core/Easing.h"

namespace Korvane {

/// When a key is reached, and how the stretch that leads up to it is paced. Written "0.25" or "0.25 OutBack".
struct KeyTiming {
    float time = 0;
    Ease ease = Ease::Linear;

    static KeyTiming Parse(const Node& key, Ease usualEase);
};

/// A value that changes over time. Authored as one constant or as keys: `{0: 0, 0.2 OutBack: 1, 0.5: 0}`.
template <class T>
class CurveOf {
public:
    struct Key {
        KeyTiming timing;
        T value;
    };

    CurveOf(T constant = {}) : keys{{{}, constant}} {}
    /// At least one key, in order of time.
    CurveOf(std::initializer_list<Key> orderedKeys) : keys(orderedKeys) {}

    /// Before the first key and after the last, the curve keeps that key's value.
    T Evaluate(float time) const {
        const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.timing.time > time; });
        if (next == keys.begin()) return next->value;
        const Key& last = *std::prev(next);
        if (next == keys.end()) return last.value;
        const float progress = (time - last.timing.time) / (next->timing.time - last.timing.time);
        return LerpUnclamped(last.value, next->value, Eased(next->timing.ease, progress));
    }

    float EndTime() const { return keys.back().timing.time; }

    void Read(const Node& node, Reader& reader) {
        ReadKeys(node, Ease::Linear,
                 [&reader](const Node& written, Key& key) { ReadValue(written, reader, key.value); });
    }

    /// `readValue` takes the node of a value and the `Key` to put it in.
    template <class ValueReader>
    void ReadKeys(const Node& node, Ease usualEase, ValueReader readValue) {
        keys.clear();
        if (!node.IsMap()) return readValue(node, keys.emplace_back());
        for (const Node::Entry& entry : node.Entries()) {
            const KeyTiming timing = KeyTiming::Parse(entry.key, usualEase);
            if (!keys.empty() && timing.time <= EndTime()) entry.key.Fail("keys must be in order of time");
            readValue(entry.value, keys.emplace_back(Key{timing}));
        }
        if (keys.empty()) node.FailExpecting("a value or at least one key");
    }

private:
    std::vector<Key> keys;
};

using Curve = CurveOf<float>;

}  // namespace Korvane
