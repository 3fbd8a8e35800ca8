/*
 * Scrambles a 64-bit counter into each result, so the same calls in the same order repeat the same
 * numbers.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace Korvane {

std::uint64_t Random::Next() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Integer(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits, as the span may exceed an int: from -2000000000 to 2000000000 it
    // does.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Value() {
    constexpr std::uint64_t Largest = (1 << 24) - 1;  // As many steps as a float tells apart.
    return static_cast<float>(Next() & Largest) / Largest;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0, 2 * Pi);
    // Without the root, half of the points would crowd within half the radius, instead of a
    // quarter.
    return std::sqrt(Value()) * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace Korvane
