/*
 * Turns the hazards of the present moment into boxes that are deadly for a span of seconds from
 * now. The constructor first finds how far back the camera still sees, then adds loose bullets,
 * the hazards on the terrain's pieces and the enemies. Each of them ends up as one or more entries
 * in `threats`, standing or moving. `IsDeadly` then only compares a point and a time with that
 * list and with the advancing rear edge, so a forecast goes stale as the world moves on.
 */
#include "playtest/autopilot/Forecast.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "framework/pool/ObjectPool.h"
#include "gameplay/bots/Enemy.h"
#include "gameplay/bots/EnemySpawnPoint.h"
#include "gameplay/bots/HoldPlayer.h"
#include "gameplay/bots/Slime.h"
#include "gameplay/camera/EndlessCamera.h"
#include "gameplay/combat/Bullet.h"
#include "gameplay/hazards/RotaryTurret.h"
#include "gameplay/hazards/Trap.h"
#include "gameplay/tiles/FireTile.h"
#include "gameplay/tiles/SlidingGround.h"
#include "gameplay/track/Pattern.h"
#include "playtest/autopilot/Planner.h"

namespace Korvane::Runvale {
namespace {

/// Half a character's width, and some room for error.
constexpr float Berth = 1.3f;
/// Seconds allowed for error at either end of a threat.
constexpr float Slack = 0.15f;
/// A little more than the camera's own pace.
constexpr float RearEdgeSpeed = 4.5f;
/// What an enemy does after this many seconds is anybody's guess.
constexpr float EnemyHorizon = 2.5f;
/// Seconds until a blade that has been released is out of the way.
constexpr float BladeReturn = 0.2f;
constexpr float SpotHalfWidth = 1.2f;

/// From one firing to the next.
float RoundOf(const Turret& turret) {
    // Never less than `Slack`, since the loops that step by this value would not end with a round
    // of 0.
    return std::max(turret.Data().reloadDurationMin + turret.Data().notifyDurationMin, Slack);
}

// Only a bullet whose data holds a game-over context counts as a threat.
bool HarmsPlayer(const Bullet& bullet) {
    return bullet.IsLive() && bullet.Data() && bullet.Data()->gameOverContextData;
}

}  // namespace

Forecast::Forecast(Terrain& terrain, Vec3 around) {
    FindRearEdge(around);
    for (const Ref<SceneObject>& root : RootObjects()) {
        if (const Ref<Bullet> bullet = root->Find<Bullet>()) AddBullet(*bullet);
    }
    for (const Ref<Pattern>& piece : terrain.pieces) AddHazards(piece->Owner());
    for (const Ref<Enemy>& enemy : Enemy::EnemyList()) AddEnemy(*enemy, terrain);
}

// Walks back from the player, towards larger z, one unit at a time until the next point is out of
// the camera's bounds. Twenty tiles is the limit, so the loop ends even if the camera sees
// farther.
void Forecast::FindRearEdge(Vec3 around) {
    const float farthest = around.z + 20 * TileSize();
    rearEdge = around.z;
    while (rearEdge < farthest && EndlessCamera::i()->CheckInCameraBound({around.x, around.y, rearEdge + 1}, true)) {
        ++rearEdge;
    }
}

void Forecast::AddHazards(const SceneObject& piece) {
    for (const Ref<PoolObject>& thing : piece.FindAllInChildren<PoolObject>()) {
        if (const Ref<FireTile> fire = thing.As<FireTile>()) {
            AddFire(*fire);
        } else if (const Ref<Turret> turret = thing.As<Turret>()) {
            // Shots that are aimed at the player can only be dodged once they fly.
            if (const Ref<Trap> trap = Ref(turret->Head()).As<Trap>()) {
                AddTrap(*turret, *trap);
            } else if (turret.As<RotaryTurret>()) {
                AddShots(*turret);
            }
        } else if (const Ref<EnemySpawnPoint> spawn = thing.As<EnemySpawnPoint>()) {
            AddSpot(spawn->Muzzle().Position(), spawn->SecondsToSpawn(), spawn->SecondsToSpawn() + EnemyHorizon);
        } else if (const Ref<Bullet> bullet = thing.As<Bullet>(); bullet && bullet->Data() && bullet->Speed() > 0) {
            // The speed has to be above 0 here, because `AddBullet` divides the remaining range by
            // it.
            AddBullet(*bullet);
        }
    }
}

void Forecast::AddBullet(const Bullet& bullet) {
    if (!HarmsPlayer(bullet)) return;
    const Bounds box = bullet.Owner().FindInChildren<Collider>()->WorldBounds();
    threats.push_back({box, 0, bullet.RangeLeft() / bullet.Speed(), bullet.Owner().Forward() * bullet.Speed()});
}

void Forecast::AddFire(const FireTile& fire) {
    const float phase = fire.PhaseTime();
    // Starts at the beginning of the current burning phase, or of the next one if the fire is out.
    // With a phase of 3 s and a change in 1 s, a burning tile is deadly from -2 to 1, then from 4
    // to 7. One that is out is deadly from 1 to 4, then from 7 to 10.
    for (float lit = fire.SecondsToChange() - (fire.IsBurning() ? phase : 0); lit < Planner::Horizon;
         lit += 2 * phase) {
        AddSpot(fire.Owner().Position(), lit, lit + phase);
    }
}

void Forecast::AddTrap(const Turret& turret, const Trap& trap) {
    // A chopping block's blade comes down on the tile that its hinge faces.
    const SceneObject& mount = *trap.Blade().Parent();
    const Vec3 struck = mount.Position() + (Is<ChoppingBlock>(trap) ? mount.Forward() * TileSize() : Vec3(0));
    // While the state is changing, `IsAttacking` is read the other way round: a change that starts
    // without attacking counts as out.
    const bool isOut = trap.IsAttacking() != trap.IsStateChanging();

    const float round = RoundOf(turret);
    // The blade is out for one round and away for the next. With rounds of 2 s and the next firing
    // in 1 s, a blade that is out gives -1 to 1.2, then 3 to 5.2. One that is away gives -3 to
    // -0.8, then 1 to 3.2. Beginning a whole cycle back keeps the tail of a blade that has only
    // just been released.
    for (float out = turret.SecondsToFire() - (isOut ? round : 2 * round); out < Planner::Horizon; out += 2 * round) {
        AddSpot(struck, out, out + round + BladeReturn);
    }
}

void Forecast::AddShots(const Turret& turret) {
    const auto& data = static_cast<const RotaryTurretData&>(turret.Data());
    const BulletData& kind = *data.availableProjectileData.front();
    const SceneObject& muzzle = *turret.Head().Muzzle();
    const Vec3 pivot = turret.Stand().Position();
    const Bounds shape = kind.availableProjectilePrefabs.front()->Owner().FindInChildren<Collider>()->WorldBounds();
    const auto addShot = [&](float seconds, Quat turn) {
        const Bounds box = shape.Transformed(glm::mat4_cast(turn * muzzle.Rotation()));
        // The muzzle swings around the stand, so a turn changes where the shot starts as well as
        // where it flies.
        const Vec3 start = pivot + turn * (muzzle.Position() - pivot);
        const float flight = kind.maxDistanceInTiles * TileSize() / kind.moveSpeed;
        threats.push_back(
            {{start + box.min, start + box.max}, seconds, seconds + flight, turn * muzzle.Forward() * kind.moveSpeed});
    };

    if (data.standCycle.size() > 1) {
        // It may yet turn before its next shot, and what comes after that is not worth guessing.
        for (const float yaw : {0.f, 90.f, -90.f}) addShot(turret.SecondsToFire(), Yaw(yaw));
        return;
    }
    // With a single entry in the cycle the turret keeps its direction, so all its shots up to the
    // horizon can be foretold.
    for (float shot = turret.SecondsToFire(); shot < Planner::Horizon; shot += RoundOf(turret))
        addShot(shot, NoRotation);
}

void Forecast::AddEnemy(const Enemy& enemy, Terrain& terrain) {
    const EnemyController& controller = enemy.Controller();
    const EnemyData& kind = controller.Data();
    const SceneObject& body = enemy.Owner();
    // An enemy on the move is planned from where that move ends. The spot it is leaving stays
    // deadly until it arrives.
    Vec3 place = controller.Destination().value_or(body.Position());
    AddSpot(body.Position(), 0, controller.SecondsToArrival());

    if (Is<Slime>(enemy) || body.FindInChildren<HoldPlayer>()) AddSpot(place + body.Forward() * TileSize(), 0, Forever);
    if (Is<AuntAI>(*kind.targetType)) return AddSpot(place, 0, Forever);
    // A decision that is overdue counts as due at once, so it cannot put the departure before the
    // arrival.
    float leaves = controller.SecondsToArrival() + std::max(controller.SecondsToDecision(), 0.f);
    // This kind may step to any side, so all four neighbouring tiles become deadly from the moment
    // it may leave.
    if (Is<MomAI>(*kind.targetType)) {
        AddSpot(place, 0, EnemyHorizon);
        for (const Direction step : Planner::Directions)
            AddSpot(place + step.Offset(), leaves, leaves + 2 * kind.moveTime);
        return;
    }
    // The others go the way they face, but one that waits for the player may set off at any time or never.
    const bool mayStay = controller.Heading().IsNone();
    // Each tile is deadly from when the enemy sets off towards it until it has moved on to the
    // next. With `leaves` at 0.5, a move of 0.4 and a delay of 0.6, the first tile is deadly from
    // 0 to 0.9, the second from 0.5 to 1.9 and the third from 1.5 to 2.9. An obstacle ahead keeps
    // the enemy on its tile for good.
    for (float arrives = 0; arrives < EnemyHorizon;) {
        const bool slides = terrain.At(place).kind == Terrain::Tile::Kind::Slide;
        const float moveTime = slides ? SlidingGround::SLIDING_TILE_MOVETIME : kind.moveTime;
        const Vec3 next = place + body.Forward() * TileSize();
        const bool blocked = terrain.At(next).kind == Terrain::Tile::Kind::Obstacle;
        AddSpot(place, arrives, blocked || (mayStay && arrives == 0) ? Forever : leaves + moveTime);
        if (blocked) break;
        place = next;
        // Kept above 0, because an arrival of exactly 0 marks the first tile in the test for
        // `mayStay`.
        arrives = std::max(leaves, Slack);
        leaves += moveTime + kind.movementDelay;
    }
}

void Forecast::AddSpot(Vec3 point, float from, float until) {
    threats.push_back({{point - SpotHalfWidth, point + SpotHalfWidth}, from, until});
}

bool Forecast::IsDeadly(Vec3 point, float seconds) const {
    // The edge moves towards smaller z, the way the track runs. With the edge at 10 now, after 2 s
    // it is at 10 - 4.5 * 2 = 1, and a point at z = 2 is lost.
    if (point.z > rearEdge - RearEdgeSpeed * seconds) return true;
    return std::ranges::any_of(threats, [&](const Threat& threat) {
        // A threat without end has an infinite `until`, which no time exceeds.
        if (seconds < threat.from - Slack || seconds > threat.until + Slack) return false;
        const Vec3 apart = glm::abs(threat.box.Center() + threat.velocity * (seconds - threat.from) - point);
        // A moving box is widened by the way it covers within `Slack`: at a speed of 10 that is
        // 1.5 more along its path. A standing spot reaches 1.2 + 1.3 = 2.5 units from its middle.
        // Height is not compared.
        const Vec3 reach = threat.box.Size() / 2.f + glm::abs(threat.velocity) * Slack + Berth;
        return apart.x < reach.x && apart.z < reach.z;
    });
}

}  // namespace Korvane::Runvale
