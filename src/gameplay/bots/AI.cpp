/*
 * Decides for several kinds of bot when they may start and which point they head for. Distances
 * are measured in tiles, so they follow the configured tile size. Points ahead are worked out from
 * where the character stands now, and so move on with it.
 */
#include "gameplay/bots/AI.h"

#include <cmath>

#include "framework/settings/GameSettings.h"
#include "gameplay/bots/MovementScripts.h"

namespace Korvane::Runvale {
namespace {

Vec3 TilesAhead(const SceneObject& character, float tiles) {
    return character.Position() + character.Forward() * GameSettings::Instance().tileSize * tiles;
}

bool IsWithinTiles(float distance, int tiles) {
    // Characters stand exactly whole tiles apart, but for rounding.
    constexpr float Tolerance = 0.01f;
    // With a tile size of 2 and 5 tiles the limit is 10.01, so 10.004 passes. The sign is dropped:
    // in front and behind count alike.
    return std::abs(distance) <= GameSettings::Instance().tileSize * static_cast<float>(tiles) + Tolerance;
}

}  // namespace

void AI::Describe(Fields<AI>& fields) {
    fields.Require("move", &AI::move).Add("moveOnUpdate", &AI::moveOnUpdate);
}

Vec3 PolicemanAI::TargetPosition(const SceneObject&, const SceneObject& character) const {
    return TilesAhead(character, 1);
}

bool PsychologistAI::IsMovable(const SceneObject& target, const SceneObject& character) const {
    // Only z counts here, however far apart the two are along x.
    return IsWithinTiles(target.Position().z - character.Position().z, 1);
}

void SenatorAI::Describe(Fields<SenatorAI>& fields) {
    fields.Inherit<AI>()
        .Add("movableDistanceX", &SenatorAI::movableDistanceX)
        .Add("movableDistanceZ", &SenatorAI::movableDistanceZ);
}

bool SenatorAI::IsMovable(const SceneObject& target, const SceneObject& character) const {
    const Vec3 apart = target.Position() - character.Position();
    // Both must hold: by default 5 tiles along z and 1 along x.
    return IsWithinTiles(apart.z, movableDistanceZ) && IsWithinTiles(apart.x, movableDistanceX);
}

Vec3 SenatorAI::TargetPosition(const SceneObject&, const SceneObject& character) const {
    constexpr float ChargeTiles = 4;
    return TilesAhead(character, ChargeTiles);
}

}  // namespace Korvane::Runvale
