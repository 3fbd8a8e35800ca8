#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/particles/Emitter.h"

namespace Korvane {

class Model;

enum class ParticleSpace {
    Local,    ///< Particles move with the emitter.
    World,    ///< They stay behind where they were born.
    Wrapped,  ///< They stay put, but one that leaves the emitter's area comes back on the other side: weather.
};

/// Shows small copies of a model in flight, starting afresh each time it is enabled. Particles are worked out only
/// when they are drawn, and take nothing from `Rng()`.
class ParticleSystem : public Drawable, public Emitter {
public:
    static void Describe(Fields<ParticleSystem>& fields);
    void OnLoaded() override;

    void Restart();
    /// The seconds that the longest-lived particle lasts.
    float StartLifetime() const { return lifetime.most; }

    void Draw(DrawList& list) const override;

protected:
    void OnEnable() override;

private:
    void OnAnimate() override;

    double Elapsed() const { return Time().Now(clock) - startTime; }
    const Mat4& OriginOf(std::int64_t number) const;
    Vec3 WrappedPosition(const Particle& particle) const;

    const Model* model = nullptr;

    bool unlit = false;
    bool lands = false;  ///< No particle sinks below the camera's ground.
    ParticleSpace space = ParticleSpace::Local;
    Clock clock = Clock::Game;
    float delay = 0;
    bool prewarm = false;

    double startTime = 0;
    std::uint32_t seed = 0;
    /// In world space: the emitter's pose at the latest births, as a ring, and how many births it has seen.
    std::vector<Mat4> birthplaces;
    std::int64_t births = 0;
};

}  // namespace Korvane
