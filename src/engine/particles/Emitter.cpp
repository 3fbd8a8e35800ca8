/*
 * Works out births and flights by formula, with no state kept between calls. `BornBy` counts
 * births up to a time, and `BirthTime` is its inverse, which gives `ParticleAt` the age. Random
 * values come from a generator seeded by seed and particle number, so the same arguments give the
 * same particle; the order of the draws is part of that result.
 */
#include "engine/particles/Emitter.h"

namespace Korvane {

namespace {

/// Successive multiples of this angle spread evenly round a circle, so that even a handful looks like a burst.
constexpr double GoldenAngle = 2.39996322972865;
constexpr float AngleJitter = 0.4f;

Vec3 InUnitBox(Random& random) {
    return Vec3{random.Value(), random.Value(), random.Value()} - 0.5f;
}

}  // namespace

void NumberRange::Read(const Node& node, Reader& reader) {
    Vec2 ends;
    ReadValue(node, reader, ends);
    if (ends.x > ends.y) node.FailExpecting("the lesser number first");
    *this = {ends.x, ends.y};
}

Emitter::Span Emitter::AliveAt(double time) const {
    // With `loop` on, no burst, rate 10 and a longest life of 2, time 5 gives 30 up to 50.
    // `ParticleAt` sorts out the shorter-lived ones.
    return {BornBy(time - lifetime.most), BornBy(time)};
}

std::size_t Emitter::Capacity() const {
    // The extra one keeps this above zero, even without burst or rate, so it can serve as a ring's
    // size.
    return static_cast<std::size_t>(burst) + static_cast<std::size_t>(std::ceil(rate * lifetime.most)) + 1;
}

std::int64_t Emitter::BornBy(double time) const {
    if (time < 0) return 0;
    return burst + static_cast<std::int64_t>(rate * (loop ? time : std::min<double>(time, duration)));
}

double Emitter::BirthTime(std::int64_t number) const {
    // With burst 5 and rate 10, particle 5 is born at 0.1 s, when `BornBy` first gives 6.
    return number < burst ? 0 : static_cast<double>(number - burst + 1) / rate;
}

Vec3 Emitter::Heading(std::int64_t number, Random& random) const {
    float height = 0;
    switch (shape) {
        case EmitterShape::Sphere: height = random.Range(-1, 1); break;
        case EmitterShape::Hemisphere: height = random.Value(); break;
        case EmitterShape::Ring: break;
        case EmitterShape::Cone: height = random.Range(std::cos(glm::radians(spread)), 1); break;
        case EmitterShape::Box: return Axis::Up;
    }
    const double angle = static_cast<double>(number) * GoldenAngle + random.Range(-AngleJitter, AngleJitter);
    // Completes a unit vector; `max` keeps rounding from putting a negative number under the root.
    const float width = std::sqrt(std::max(1 - height * height, 0.f));
    return {width * std::sin(angle), height, width * std::cos(angle)};
}

std::optional<Particle> Emitter::ParticleAt(double time, std::int64_t number, std::uint32_t seed) const {
    Random random(std::uint64_t{seed} << 32 ^ static_cast<std::uint64_t>(number));
    const auto age = static_cast<float>(time - BirthTime(number));
    const float life = age / lifetime.Draw(random);
    if (life >= 1) return std::nullopt;

    // Under drag, `coasted` stands in for the age in a flight, and a fall nears a steady speed.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    // With gravity 10 and drag 2 the fall nears 5 units a second.
    const float fallen = gravity * (drag > 0 ? (age - coasted) / drag : age * age / 2);

    const Vec3 heading = Heading(number, random);
    // `area` is the full extent, so a unit heading is halved to reach its edge.
    const Vec3 start = area * (shape == EmitterShape::Box ? InUnitBox(random) : heading / 2.f);
    const Vec3 velocity = heading * speed.Draw(random) + Axis::Up * lift;
    const Vec3 swing = glm::sin(2 * Pi * (InUnitBox(random) + age / swayPeriod));
    const Vec3 tumbleAxis = InUnitBox(random);
    return Particle{
        .position = start + velocity * coasted,
        .drift = wind * age + sway * swing - Axis::Up * fallen,
        .rotation = spin == 0 ? NoRotation : Euler(tumbleAxis * (360 + 2 * spin * age)),
        .scale = stretch * size.Draw(random) * sizeOverLife.Evaluate(life),
        .color = colors[static_cast<std::size_t>(number) % colors.size()] * colorOverLife.Evaluate(life),
    };
}

}  // namespace Korvane
