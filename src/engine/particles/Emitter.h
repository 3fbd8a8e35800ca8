#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Random.h"

namespace Korvane {

/// Authored as one number or as `[least, most]`.
struct NumberRange {
    float least = 0;
    float most = 0;

    void Read(const Node& node, Reader& reader);
    float Draw(Random& random) const { return random.Range(least, most); }
};

/// Where particles start and which way they fly; see docs/formats/animation.md.
enum class EmitterShape { Sphere, Hemisphere, Ring, Cone, Box };

/// One particle at one moment.
struct Particle {
    Vec3 position;  ///< In the emitter's space.
    Vec3 drift;     ///< What gravity, wind and sway add, along the world's axes.
    Quat rotation;
    Vec3 scale;
    Color color;
};

/// When particles are born and how they move. Each is a formula of its number and age, so nothing is simulated.
struct Emitter {
    /// The particles numbered from `first` up to but not including `end`.
    struct Span {
        std::int64_t first = 0;
        std::int64_t end = 0;
    };

    /// Those that may be alive `time` seconds after the start.
    Span AliveAt(double time) const;
    /// Nothing for a particle whose life is over.
    std::optional<Particle> ParticleAt(double time, std::int64_t number, std::uint32_t seed) const;
    /// The most that `AliveAt` ever spans.
    std::size_t Capacity() const;

    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    NumberRange lifetime{1, 1};

    EmitterShape shape = EmitterShape::Sphere;
    Vec3 area{0};
    float spread = 25;
    NumberRange speed;
    float lift = 0;
    float drag = 0;
    float gravity = 0;
    Vec3 wind{0};
    Vec3 sway{0};
    float swayPeriod = 2;
    float spin = 0;

    NumberRange size{0.5f, 0.5f};
    Vec3 stretch{1};
    Curve sizeOverLife{{{.time = 0.5f}, 1}, {{.time = 1, .ease = Ease::InQuad}, 0}};
    std::vector<Color> colors{Color{}};
    CurveOf<Color> colorOverLife;

private:
    std::int64_t BornBy(double time) const;
    double BirthTime(std::int64_t number) const;
    Vec3 Heading(std::int64_t number, Random& random) const;
};

}  // namespace Korvane
