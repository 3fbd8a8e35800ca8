/*
 * Finds the next gesture with a best-first search over places and times. `FirstStep` runs `Search`
 * with a detour to each button, then to a follower or coin, then with none, and takes the first
 * way found. Within a search, `Offer` queues a node, `Expand` tries waiting and the four steps
 * from it, `Go` checks the move against the forecast, and `Land` settles what the tile reached
 * does to the character. Each node carries the first gesture of its way, so no path has to be
 * traced back.
 */
#include "playtest/autopilot/Planner.h"

#include "gameplay/characters/CharacterCasts.h"
#include "gameplay/tiles/ButtonTile.h"
#include "gameplay/tiles/MovingPlatform.h"
#include "gameplay/tiles/SlidingGround.h"
#include "playtest/Playtest.h"

namespace Korvane::Runvale {
namespace {

using Kind = Terrain::Tile::Kind;

constexpr float Frame = 1.f / Playtest::FramesPerSecond;
/// From the start of a gesture until the character sets off.
constexpr float GestureSeconds = 2.5f * Frame;
/// Moments that are closer together count as one.
constexpr float Tick = 0.1f;
constexpr float GoalTiles = 9;
/// A door this far ahead is a worry for later, when its button has come into sight.
constexpr float DistantDoorTiles = 6;
/// Above 1, the search finds a way sooner but not always the quickest.
constexpr float Haste = 1.5f;
// Nodes that a search may look at.
constexpr int FullEffort = 6000;
constexpr int PickUpEffort = 400;

Ref<MovingPlatform> PlatformOf(const CharacterController& character) {
    return character.Ground() ? character.Ground()->Owner().FindInParents<MovingPlatform>() : nullptr;
}

}  // namespace

// The members are initialised in the order of their declaration: `terrain` needs `start`, and
// `forecast` needs both.
Planner::Planner(const CharacterController& character, const CharacterData& characterData)
    : data(characterData),
      start(character.Destination().value_or(character.Owner().Position())),
      heading(character.Heading()),
      startSeconds(character.SecondsToArrival()),
      startsAtRest(character.IsIdle()),
      startsOn(PlatformOf(character)),
      terrain(data, start),
      forecast(terrain, start) {}

Direction Planner::FirstStep() {
    for (const Ref<ButtonTile>& button : terrain.buttons) {
        const Detour press{StandingPoint(button->Owner().Position()), true};
        if (const auto step = Search(press, FullEffort)) return *step;
    }
    // Followers go before coins, and only the nearest of each is tried. The small effort gives up
    // early on one that is hard to reach.
    for (const std::vector<Vec3>& pickUps : {terrain.followers, terrain.coins}) {
        if (pickUps.empty()) continue;
        if (const auto step = Search(Detour{pickUps.front()}, PickUpEffort)) return *step;
    }
    if (const auto step = Search(std::nullopt, FullEffort)) return *step;
    // No way to the goal was found, so this follows the node that stayed alive longest. `Search`
    // resets it, so it stems from the search without a detour.
    return lastSurvivor.first.value_or(Direction{});
}

std::optional<Direction> Planner::Search(std::optional<Detour> via, int effort) {
    detour = via;
    goalZ = start.z - GoalTiles * TileSize();
    open = {};
    seen.clear();
    lastSurvivor = {};

    const Node first{
        .place = start, .seconds = startSeconds, .riding = startsOn, .atRest = startsAtRest, .visited = !via};
    if (startsAtRest) {
        Offer(first);
    } else {
        // A move under way ends on a tile that may itself push the character on, so the search
        // starts with that landing.
        Land(first, heading);
    }
    for (; effort > 0 && !open.empty(); --effort) {
        const Node node = open.top();
        open.pop();
        // A goal has to be on the track, not on a platform. A node without a first gesture means
        // that nothing needs doing now.
        if (node.visited && !node.riding && node.place.z <= goalZ) return node.first.value_or(Direction{});
        if (node.seconds > lastSurvivor.seconds) lastSurvivor = node;
        if (node.seconds < Horizon) Expand(node);
    }
    return std::nullopt;
}

void Planner::Offer(Node node) {
    const Vec3 tile = glm::round(node.place / TileSize() * 2.f);
    // States in the same half tile and the same tenth of a second are one, such as 0.34 s and 0.38
    // s, and the first to come is kept. Half tiles tell apart places on a moving platform.
    if (!seen.emplace(tile.x, tile.z, node.seconds / Tick, bool(node.riding), node.atRest, node.visited).second) return;

    Vec3 from = node.place;
    float way = 0;
    if (!node.visited) {
        way = std::abs(from.x - detour->place.x) + std::abs(from.z - detour->place.z);
        from = detour->place;
    }
    way += std::max(from.z - goalZ, 0.f);
    // Time so far plus a weighted guess for the rest. For 9 tiles and a move time of 0.2 s the
    // guess is 1.5 * 9 * (0.2 + 0.042), about 3.3 s. `Node` compares in reverse, so the queue
    // yields the lowest estimate first.
    node.estimate = node.seconds + Haste * way / TileSize() * (data.moveTime + GestureSeconds);
    open.push(node);
}

void Planner::Expand(const Node& node) {
    if (node.atRest) Wait(node, {});
    for (const Direction step : Directions) {
        Node next = node;
        // Only a character at rest pays for the gesture; one that walks on can be steered during
        // the move before.
        if (node.atRest) next.seconds += GestureSeconds;
        if (node.riding) next.place = StandingPoint(node.riding->PositionIn(next.seconds));
        if (!IsBlocked(next, step)) {
            next.first = node.first.value_or(step);
            Go(next, step, data.moveTime);
        } else if (!node.atRest) {
            // Turning into an obstacle is how a continuous walker stops. Bumping one takes a moment.
            next.seconds += data.moveTime / 2;
            Wait(next, step);
        }
    }
}

void Planner::Wait(Node node, Direction gesture) {
    // An empty gesture as the first step tells the caller to do nothing for now.
    node.first = node.first.value_or(gesture);
    node.atRest = true;
    node.seconds += Tick;
    if (node.riding) node.place = StandingPoint(node.riding->PositionIn(node.seconds));
    if (!forecast.IsDeadly(node.place, node.seconds)) Offer(node);
}

bool Planner::IsBlocked(const Node& node, Direction step) {
    const Terrain::Tile& tile = terrain.At(node.place + step.Offset());
    if (tile.kind != Kind::Door) return tile.kind == Kind::Obstacle;
    const bool pressed = node.visited && detour && detour->isButton;
    // Until its button is pressed on this way, a door blocks if it is less than 6 tiles ahead of
    // the start; one 7 tiles ahead counts as open.
    return !pressed && start.z - tile.center.z < DistantDoorTiles * TileSize();
}

void Planner::Go(Node node, Direction step, float moveTime) {
    constexpr int Samples = 3;
    for (int sample = 0; sample < Samples; ++sample) {
        node.place += step.Offset() / float{Samples};
        node.seconds += moveTime / Samples;
        // Testing at each third of the move catches threats that cross its path, not just those at
        // its end.
        if (forecast.IsDeadly(node.place, node.seconds)) return;
    }
    node.seconds += Frame / 2;
    // `Go` and `Land` call each other along slides and bumpers. Every move adds time, so this
    // limit also ends a loop between two of them.
    if (node.seconds < Horizon) Land(node, step);
}

void Planner::Land(Node node, Direction step) {
    const Terrain::Tile& tile = terrain.At(node.place);
    node.riding = nullptr;
    node.atRest = !data.IsContinuous();
    if (tile.kind == Kind::Gap) {
        // The way ends here unless a platform is under the landing at just that time.
        node.riding = terrain.PlatformUnder(node.place, node.seconds);
        node.atRest = true;
        node.first = node.first.value_or(Direction{});
        if (node.riding) Offer(node);
        return;
    }
    // A hop off a platform can end anywhere; one that ends near an edge is a gamble.
    if (Distance(node.place, tile.center) > 0.35f * TileSize()) return;
    node.place = tile.center;
    // `detour` is only read while `visited` is false, which implies that the search has one.
    node.visited = node.visited || Distance(node.place, detour->place) < 1;
    if (tile.kind != Kind::Slide && tile.kind != Kind::Bumper) return Offer(node);

    const Direction forced = tile.kind == Kind::Slide ? tile.slide : -step;
    // The tile moves the character by itself, so if no gesture came before, none is needed now.
    node.first = node.first.value_or(Direction{});
    if (!IsBlocked(node, forced)) {
        return Go(node, forced, tile.kind == Kind::Slide ? SlidingGround::SLIDING_TILE_MOVETIME : data.moveTime);
    }
    // A forced move that is blocked leaves the character standing on the tile, from where it needs
    // a fresh gesture.
    node.atRest = true;
    Offer(node);
}

}  // namespace Korvane::Runvale
