#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Math.h"

namespace Korvane {

/// A small generator that gives the same numbers for one seed with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Integer(int min, int max);
    /// In [0, 1], both ends included.
    float Value();
    float Range(float min, float max);
    Vec2 InsideUnitCircle();

    /// One element of `items`, which must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items[Integer(0, static_cast<int>(std::size(items)))];
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The generator of the current world, shared by all rules of the game.
Random& Rng();

}  // namespace Korvane
