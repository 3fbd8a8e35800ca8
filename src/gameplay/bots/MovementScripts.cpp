/*
 * Picks a bot's next step of one tile by plain distance, without looking further ahead. `BestStep`
 * ranks the neighbours and `CanStep` probes the physics world. The scripts differ in when they
 * probe: `StraightMove` tests only the winner, `DetourMove` tests while it ranks.
 */
#include "gameplay/bots/MovementScripts.h"

#include <limits>

#include "gameplay/characters/CharacterCasts.h"

namespace Korvane::Runvale {
namespace {

/// The step from `base` that ends nearest the goal, among those that `isAllowed`. The earlier wins a tie.
template <class Filter>
Direction BestStep(Vec3 goal, Vec3 base, Direction previous, Filter isAllowed) {
    constexpr Direction Candidates[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    // Keeps its default value if no step qualifies, which is also the answer of `NotMove`.
    Direction best;
    float bestScore = std::numeric_limits<float>::max();
    for (const Direction step : Candidates) {
        // With a tile size of 1 and the goal at (3, 0, 1) from the base, the candidates score 17,
        // 13, 9 and 5, so {1, 0} wins.
        const float score = DistanceSquared(goal, base + step.Offset());
        // `isAllowed` may cast rays, so it comes last and runs only for a step that would beat the
        // best so far.
        if (step == -previous || score >= bestScore || !isAllowed(step)) continue;
        best = step;
        bestScore = score;
    }
    return best;
}

enum class Gaps { Allowed, Refused };

bool CanStep(Vec3 base, Direction step, const BotData& data, Collider& self, Gaps gaps) {
    const Vec3 point = base + step.Offset();
    if (CastForObstacle(data, self, base, point)) return false;
    // Without an interest in occupancy there is no ground test, so `gaps` does not matter here.
    if (data.ignoreGroundOccupy) return true;

    const Ref<Collider> below = CastForGround(data, self, point);
    if (!below) return gaps == Gaps::Allowed;
    const Ref<GroundCollider> ground = below->Owner().Find<GroundCollider>();
    return ground && !ground->Occupied() && !below->Owner().HasTag(GroundTag::MovingPlatform);
}

}  // namespace

Direction StraightMove::GetMovementDirection(Vec3 targetPosition, Vec3 prevPosition, Direction prevDirection,
                                             const BotData& data, Collider& collider) const {
    const Vec3 base = StandingPoint(prevPosition);
    const Direction best = BestStep(targetPosition, base, prevDirection, [](Direction) { return true; });
    return CanStep(base, best, data, collider, Gaps::Allowed) ? best : Direction{};
}

Direction DetourMove::GetMovementDirection(Vec3 targetPosition, Vec3 prevPosition, Direction prevDirection,
                                           const BotData& data, Collider& collider) const {
    const Vec3 base = StandingPoint(prevPosition);
    return BestStep(targetPosition, base, prevDirection,
                    [&](Direction step) { return CanStep(base, step, data, collider, Gaps::Refused); });
}

}  // namespace Korvane::Runvale
