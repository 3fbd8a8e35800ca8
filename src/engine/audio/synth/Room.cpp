#include "engine/audio/synth/Room.h"

#include "engine/audio/synth/Samples.h"

namespace Korvane {

namespace {

// Delays in samples, all prime, so that their repeats never line up into a pitch.
constexpr std::array<std::size_t, 6> WallDelays{761, 887, 1013, 1153, 1277, 1409};
constexpr std::array<std::size_t, 2> ScatterDelays{173, 59};
constexpr float WallFeedback = 0.76f;
constexpr float WallBrightness = 0.55f;
constexpr float ScatterFeedback = 0.6f;
/// Keeps the bass, below some 250 Hz, out of the room.
constexpr float BassTracking = 0.05f;
/// Far too small to hear, but it keeps a dying echo from ever becoming a slow subnormal number.
constexpr float NoiseFloor = 1e-12f;

class DelayLine {
public:
    explicit DelayLine(std::size_t delay) : line(delay) {}

    /// An echo that grows duller with every round.
    float Reflect(float input) {
        const float output = line[position];
        dulled += (output - dulled) * WallBrightness;
        Push(input + dulled * WallFeedback);
        return output;
    }

    /// Smears the input in time without colouring it.
    float Scatter(float input) {
        const float delayed = line[position];
        const float stored = input + delayed * ScatterFeedback;
        Push(stored);
        return delayed - stored * ScatterFeedback;
    }

private:
    void Push(float value) {
        line[position] = value;
        if (++position == line.size()) position = 0;
    }

    std::vector<float> line;
    std::size_t position = 0;
    float dulled = 0;
};

}  // namespace

void AddRoom(std::span<float> signal, float amount) {
    std::vector<DelayLine> walls(WallDelays.begin(), WallDelays.end());
    std::vector<DelayLine> scatterers(ScatterDelays.begin(), ScatterDelays.end());
    const auto tail = static_cast<float>(SampleCount(RoomTail));
    auto left = static_cast<float>(signal.size());
    float bass = 0;
    for (float& sample : signal) {
        bass += (sample + NoiseFloor - bass) * BassTracking;
        float wet = 0;
        for (DelayLine& wall : walls) wet += wall.Reflect(sample - bass + NoiseFloor);
        for (DelayLine& scatterer : scatterers) wet = scatterer.Scatter(wet);
        sample += wet * amount / WallDelays.size() * std::min(--left / tail, 1.f);
    }
}

}  // namespace Korvane
