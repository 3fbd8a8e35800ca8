#pragma once

#include <limits>

#include "playtest/autopilot/Terrain.h"

namespace Korvane::Runvale {

class Bullet;
class Enemy;
class FireTile;
class Trap;
class Turret;

/// Where it will be deadly to be over the next seconds, as well as can be told from the world as it is now.
class Forecast {
public:
    Forecast(Terrain& terrain, Vec3 around);

    /// For a character whose feet are at `point` after that many seconds.
    bool IsDeadly(Vec3 point, float seconds) const;

private:
    static constexpr float Forever = std::numeric_limits<float>::infinity();

    /// A box that is deadly for a span of time, and may move meanwhile.
    struct Threat {
        Bounds box;  ///< At `from`.
        float from = 0;
        float until = Forever;
        Vec3 velocity{0};
    };

    void AddBullet(const Bullet& bullet);
    void AddFire(const FireTile& fire);
    void AddTrap(const Turret& turret, const Trap& trap);
    void AddShots(const Turret& turret);
    void AddEnemy(const Enemy& enemy, Terrain& terrain);
    void AddHazards(const SceneObject& piece);
    void AddSpot(Vec3 point, float from, float until);
    void FindRearEdge(Vec3 around);

    std::vector<Threat> threats;
    float rearEdge = 0;  ///< The z behind which the camera has already left the track.
};

}  // namespace Korvane::Runvale
