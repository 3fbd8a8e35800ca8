#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Korvane {

/// Samples a second of everything that is synthesised. It carries all that our soft sounds hold, in little memory.
inline constexpr float SynthRate = 32000;
/// The finished sample that stands for 1.
inline constexpr float FullScale = 32767;

/// One channel of a finished clip.
using Samples = std::vector<std::int16_t>;

inline std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * SynthRate));
}

}  // namespace Korvane
