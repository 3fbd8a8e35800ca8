/*
 * Draws the particles of an `Emitter` from the seconds elapsed since `Restart`, so a frame skipped
 * or drawn twice changes nothing in their flight. `OnLoaded` rejects values that the formulas
 * cannot take. For world space, `OnAnimate` notes where new particles were born, and `Draw` looks
 * that up again by number. `Draw` goes through the numbers that may be alive, places each particle
 * by its space and adds one model for it to the list.
 */
#include "engine/particles/ParticleSystem.h"

#include <glm/gtx/transform.hpp>

#include "engine/graphics/DrawList.h"
#include "engine/scene/Services.h"

namespace Korvane {

namespace {

constexpr std::size_t MostParticles = 1000;
constexpr Surface Lit;
constexpr Surface Unlit{.unlit = true};

// Counts restarts across the world, so that two systems started together still get different
// seeds.
struct ParticleSeeds {
    std::uint32_t last = 0;
};

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Add("model", &ParticleSystem::model)
        .Add("unlit", &ParticleSystem::unlit)
        .Add("lands", &ParticleSystem::lands)
        .Add("space", &ParticleSystem::space)
        .Add("clock", &ParticleSystem::clock)
        .Add("delay", &ParticleSystem::delay)
        .Add("prewarm", &ParticleSystem::prewarm)
        .Add("burst", &Emitter::burst)
        .Add("rate", &Emitter::rate)
        .Add("duration", &Emitter::duration)
        .Add("loop", &Emitter::loop)
        .Add("lifetime", &Emitter::lifetime)
        .Add("shape", &Emitter::shape)
        .Add("area", &Emitter::area)
        .Add("spread", &Emitter::spread)
        .Add("speed", &Emitter::speed)
        .Add("lift", &Emitter::lift)
        .Add("drag", &Emitter::drag)
        .Add("gravity", &Emitter::gravity)
        .Add("wind", &Emitter::wind)
        .Add("sway", &Emitter::sway)
        .Add("swayPeriod", &Emitter::swayPeriod)
        .Add("spin", &Emitter::spin)
        .Add("size", &Emitter::size)
        .Add("stretch", &Emitter::stretch)
        .Add("sizeOverLife", &Emitter::sizeOverLife)
        .Require("colors", &Emitter::colors)
        .Add("colorOverLife", &Emitter::colorOverLife)
        .Bind("Restart", &ParticleSystem::Restart);
}

void ParticleSystem::OnLoaded() {
    if (burst < 0 || rate < 0 || duration < 0) throw InvalidData("burst, rate and duration must not be negative");
    // Both are divisors of a particle's age.
    if (lifetime.least <= 0 || swayPeriod <= 0) throw InvalidData("lifetime and swayPeriod must be above 0");
    if (Capacity() > MostParticles) throw InvalidData("too many particles at once");
    if (space == ParticleSpace::Wrapped && std::min({area.x, area.y, area.z}) <= 0) {
        throw InvalidData("wrapped particles need an area that is above 0 on all axes");
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    Restart();
}

void ParticleSystem::Restart() {
    // A delay makes the elapsed time negative, and nothing is born before 0. With a longest
    // lifetime of 3 and no delay, prewarming starts at second 3, with particles already in flight.
    startTime = Time().Now(clock) + delay - (prewarm ? lifetime.most : 0);
    seed = ++WorldState<ParticleSeeds>().last;
    births = 0;
}

void ParticleSystem::OnAnimate() {
    if (space != ParticleSpace::World) return;
    // The ring has room for as many as can be alive, so a new birth overwrites one that is over:
    // with 8 places, number 9 takes the place of number 1.
    birthplaces.resize(Capacity());
    for (const std::int64_t born = AliveAt(Elapsed()).end; births < born; ++births) {
        birthplaces[static_cast<std::size_t>(births) % birthplaces.size()] = Owner().Matrix();
    }
}

const Mat4& ParticleSystem::OriginOf(std::int64_t number) const {
    // Outside world space `births` stays 0, so the emitter's present pose is used.
    return number < births ? birthplaces[static_cast<std::size_t>(number) % birthplaces.size()] : Owner().Matrix();
}

Vec3 ParticleSystem::WrappedPosition(const Particle& particle) const {
    const Vec3 center = Owner().Position();
    const Quat turn = Owner().Rotation();
    // Wrapping happens along the emitter's axes, so `drift` is turned into them. `center` is taken
    // off here and added back below, so particles do not follow the emitter; it only decides which
    // side they appear on. On an axis of 10, an offset of 7 becomes -3.
    const Vec3 offset = particle.position + glm::inverse(turn) * (particle.drift - center);
    return center + turn * (offset - area * glm::round(offset / area));
}

void ParticleSystem::Draw(DrawList& list) const {
    const double time = Elapsed();
    const Span alive = AliveAt(time);
    const Model& shown = model ? *model : Model::UnitCube();
    const bool wrapped = space == ParticleSpace::Wrapped;
    for (std::int64_t number = alive.first; number < alive.end; ++number) {
        const std::optional<Particle> particle = ParticleAt(time, number, seed);
        if (!particle || particle->scale.x <= 0) continue;

        const Mat4 origin = wrapped ? Mat4(1) : OriginOf(number);
        Vec3 position =
            wrapped ? WrappedPosition(*particle) : Vec3(origin * Vec4(particle->position, 1)) + particle->drift;
        // Half the height is added so that an upright cube rests on the ground instead of sinking
        // in to its middle.
        if (lands) position.y = std::max(position.y, list.GetView().groundHeight + particle->scale.y / 2);

        Mat4 matrix = origin * glm::mat4_cast(particle->rotation) * glm::scale(particle->scale);
        // `position` already includes drift and ground, so it replaces the product's translation;
        // rotation and scale remain.
        matrix[3] = Vec4(position, 1);
        list.Add(shown, matrix, unlit ? Unlit : Lit, particle->color);
    }
}

}  // namespace Korvane
