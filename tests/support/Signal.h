#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

// Measurements of sound, for any list of samples.
namespace Korvane::Signal {

float Peak(const auto& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Rms(const auto& samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

/// The largest difference between neighbours. A click shows as a step far above those of the sound itself.
float LargestStep(const auto& samples) {
    float largest = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        largest = std::max(largest, std::abs(static_cast<float>(samples[index] - samples[index - 1])));
    }
    return largest;
}

/// Rising zero crossings a second.
float Frequency(const auto& samples, float rate) {
    float crossings = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        if (samples[index - 1] < 0 && samples[index] >= 0) ++crossings;
    }
    return crossings * rate / static_cast<float>(samples.size());
}

}  // namespace Korvane::Signal
