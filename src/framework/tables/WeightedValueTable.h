#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Random.h"

namespace Korvane {

template <class T>
struct WeightedValue {
    static void Describe(Fields<WeightedValue>& fields) {
        fields.Add("value", &WeightedValue::value).Add("weight", &WeightedValue::weight);
    }

    T value{};
    int weight = 0;
};

/// One of `entries`, drawn in proportion to its `weight`; null when none has any.
template <class Entry>
const Entry* DrawByWeight(const std::vector<Entry>& entries) {
    int sum = 0;
    for (const Entry& entry : entries) sum += entry.weight;

    int draw = Rng().Integer(0, sum);
    for (const Entry& entry : entries) {
        if (draw < entry.weight) return &entry;
        draw -= entry.weight;
    }
    return nullptr;
}

template <class TValue, class D>
requires std::derived_from<TValue, WeightedValue<D>>
class WeightedValueTable : public Asset {
public:
    static void Describe(Fields<WeightedValueTable>& fields) {
        fields.Add("valueTable", &WeightedValueTable::valueTable);
    }

    /// A default `D` when nothing can be drawn.
    D GetRandomValue() const {
        const TValue* drawn = DrawByWeight(valueTable);
        return drawn ? drawn->value : D{};
    }

private:
    void OnLoaded() override {
        for (const TValue& entry : valueTable) {
            if (entry.weight < 0) throw InvalidData("a weight must not be negative");
        }
    }

    std::vector<TValue> valueTable;
};

struct WeightedFloat : WeightedValue<float> {};
class WeightedFloatTable : public WeightedValueTable<WeightedFloat, float> {};

}  // namespace Korvane
