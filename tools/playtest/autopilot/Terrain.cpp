/*
 * Maps the track around one point for a single round of planning. The constructor picks the pieces
 * in sight and has `Survey` collect their platforms, unpressed buttons and items, then sorts what
 * is worth a detour. Tiles are not read until `At` is asked for one; `Feel` then probes it with
 * line casts and the answer is kept. Moving platforms are left out of the tiles and looked up by
 * time in `PlatformUnder`.
 */
#include "playtest/autopilot/Terrain.h"

#include <cmath>

#include "engine/physics/Casts.h"
#include "engine/scene/Scenes.h"
#include "gameplay/characters/CharacterCasts.h"
#include "gameplay/items/Item.h"
#include "gameplay/tiles/ButtonTile.h"
#include "gameplay/tiles/Door.h"
#include "gameplay/tiles/MovingPlatform.h"
#include "gameplay/tiles/TileInterfaces.h"
#include "gameplay/track/Pattern.h"

namespace Korvane::Runvale {
namespace {

// How far the autopilot looks, in tiles.
constexpr float SightAhead = 14;
constexpr float SightBehind = 4;
constexpr float ButtonReach = 7;
constexpr float FollowerReach = 6.5f;
constexpr float CoinReach = 3.5f;

/// How far from a platform's middle a landing may be, as a share of a tile.
constexpr float SafeFooting = 0.3f;

}  // namespace

Terrain::Terrain(const CharacterData& walker, Vec3 around) : data(walker) {
    for (const Ref<SceneObject>& root : RootObjects()) {
        const Ref<Pattern> piece = root->Find<Pattern>();
        if (!piece) continue;
        const float ahead = (around.z - root->Position().z) / TileSize();
        const float half = static_cast<float>(piece->Length()) / 2;
        // A piece's position is taken as its middle. One that is 20 tiles long with its middle 22
        // ahead begins at 12 and is kept; with its middle 25 ahead it begins at 15, beyond the 14
        // in sight.
        if (ahead - half > SightAhead || ahead + half < -SightBehind) continue;
        pieces.push_back(piece);
        Survey(*root, around);
    }
    // An order that changed with every step would have the autopilot dither between two of them.
    const auto row = [](Vec3 point) { return -point.z; };
    // The track runs towards smaller z, so the largest z is the nearest row. A stable sort leaves
    // items of one row in the order they were found.
    std::ranges::stable_sort(followers, {}, row);
    std::ranges::stable_sort(coins, {}, row);
    std::ranges::stable_sort(
        buttons, {}, [&](Ref<ButtonTile> button) { return DistanceSquared(button->Owner().Position(), around); });
}

void Terrain::Survey(const SceneObject& piece, Vec3 around) {
    const auto tilesAhead = [&](const SceneObject& object) { return (around.z - object.Position().z) / TileSize(); };
    for (const Ref<PatternContent>& content : piece.FindAllInChildren<PatternContent>()) {
        const SceneObject& object = content->Owner();
        if (const Ref<MovingPlatform> platform = content.As<MovingPlatform>()) {
            platforms.push_back(platform);
        } else if (const Ref<ButtonTile> button = content.As<ButtonTile>()) {
            // Buttons up to 4 tiles behind still count, since a door ahead may depend on one
            // already passed.
            const bool inSight = tilesAhead(object) > -SightBehind && tilesAhead(object) < ButtonReach;
            if (inSight && !button->IsSwitchedOn()) buttons.push_back(button);
        } else if (content.As<Item>() && object.Find<Collider>()->IsLive() && tilesAhead(object) > -0.5f) {
            const bool isCoin = static_cast<bool>(content.As<Coin>());
            // Every item that is not a coin is treated as a follower. At 5 tiles ahead a follower
            // is taken, but a coin is skipped.
            if (tilesAhead(object) > (isCoin ? CoinReach : FollowerReach)) continue;
            (isCoin ? coins : followers).push_back(object.Position());
        }
    }
}

const Terrain::Tile& Terrain::At(Vec3 point) {
    // The track's middle column lies on x = 0, and its first row begins at z = 0.
    const float column = std::round(point.x / TileSize());
    // Columns are centred on their line while rows begin at theirs, hence the rounding here and
    // the half row below. With tiles of 2, the point x = 1.2, z = -3.2 falls in column 1, row -2,
    // whose centre is x = 2, z = -3.
    const float row = std::floor(point.z / TileSize());
    const auto [entry, isNew] = tiles.try_emplace({column, row});
    if (isNew) entry->second = Feel(StandingPoint(Vec3(column, 0, row + 0.5f) * TileSize()));
    // A `std::map` does not move its entries, so this reference outlives later calls.
    // `Planner::Land` relies on that when it looks at a neighbour and then reads its tile again.
    return entry->second;
}

Terrain::Tile Terrain::Feel(Vec3 center) const {
    using enum Tile::Kind;
    const Vec3 overhead = center + Axis::Up * TileSize() * 3.f;
    if (const auto obstacle = LineCast(overhead, center + data.blockableOffset, data.blockableLayerMask)) {
        const SceneObject& object = obstacle->collider->Owner();
        // The class needs its qualified name, because `using enum` makes plain `Door` the kind of
        // tile. Doors are tested first so that they are not taken for lasting obstacles.
        if (object.FindInParents<Runvale::Door>()) return {Door, center};
        if (object.HasAnyTag(data.blockTags) || object.HasAnyTag(data.smashableTags)) return {Obstacle, center};
    }
    const auto below = LineCast(overhead, center - Axis::Up, data.groundLayerMask);
    const Ref<GroundCollider> ground = below ? below->collider->Owner().Find<GroundCollider>() : nullptr;
    // A platform counts as a gap because it will have moved by the time the character gets there.
    if (!ground || !ground->IsStandable() || ground->Owner().HasTag(GroundTag::MovingPlatform)) return {Gap, center};
    if (ground->Owner().HasTag(GroundTag::ChangeDirection)) return {Bumper, center};
    if (const Ref<IDriveableTile> slide = ground->Grid()->Find<IDriveableTile>()) {
        return {Slide, center, {slide->GetHorizontal(), slide->GetVertical()}};
    }
    return {Ground, center};
}

Ref<MovingPlatform> Terrain::PlatformUnder(Vec3 point, float seconds) const {
    for (const Ref<MovingPlatform>& platform : platforms) {
        // Compares where the platform will be at that time, not where it is now, and the first one
        // close enough is taken.
        if (Distance(StandingPoint(platform->PositionIn(seconds)), point) <= SafeFooting * TileSize()) return platform;
    }
    return nullptr;
}

}  // namespace Korvane::Runvale
