/*
 * Finds the ways in which a walker can cross a piece of track. The constructor lays a copy, turns
 * the places of standing enemies into gaps, samples the moving platforms, and then starts one
 * search for each entrance. Explore goes through states made of a place or a platform and the
 * doors opened so far; Moves, Step and Board work out where the four gestures lead from a state,
 * and At feels out a cell with line casts and remembers the result. The searches read the marks
 * and the timetables, so these have to be complete first.
 */
#include "play/PieceSurvey.h"

#include <fmt/core.h>

#include "engine/physics/Casts.h"
#include "engine/scene/Scenes.h"
#include "framework/settings/GameSettings.h"
#include "gameplay/bots/AI.h"
#include "gameplay/bots/EnemyData.h"
#include "gameplay/bots/HoldPlayer.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/CharacterCasts.h"
#include "gameplay/tiles/ButtonTile.h"
#include "gameplay/tiles/MovingPlatform.h"
#include "gameplay/track/PatternGrid.h"
#include "gameplay/track/StageProps.h"

namespace Korvane::Runvale {
namespace {

constexpr int Columns = 9;
constexpr int MiddleColumn = Columns / 2;
// Row 0 is the far edge, so {0, -1} is the step forward.
constexpr glm::ivec2 Steps[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};

// Platforms are watched for this many moments, this many seconds apart.
constexpr int Moments = 300;
// Together 300 * 0.05 = 15 seconds. What a platform does later is not seen.
constexpr float Moment = 0.05f;
/// How far from a platform's middle a landing may be, in tiles.
constexpr float Footing = 0.3f;

float TileSize() {
    return GameSettings::Instance().tileSize;
}

/// The value of an authored field that its class keeps to itself.
template <class Value, class Holder>
const Value& Authored(Holder& holder, std::string_view name) {
    const auto& fields = TypeOf<Holder>().fields;
    const auto field = std::ranges::find(fields, name, [](const auto& each) { return each->name; });
    const Value* value = field == fields.end() ? nullptr : (*field)->template As<Value>(holder);
    // Throws instead of returning an empty value, so a renamed field cannot pass for a piece
    // without enemies or doors.
    if (!value) throw std::logic_error("no such field: " + std::string(name));
    return *value;
}

}  // namespace

const std::vector<const EnemyData*>& EnemiesOf(EnemySpawnPoint& point) {
    return Authored<std::vector<const EnemyData*>>(point, "availableBotData");
}

PieceSurvey::PieceSurvey(const Pattern& piece, const CharacterData& walkerData)
    : walker(walkerData), copy(Instantiate(piece)) {
    // Has to come before the first call of At, which remembers what it finds: tiles laid later
    // would be missed.
    for (const auto& grid : Laid().FindAllInChildren<PatternGrid>()) grid->Initialize(piece.StageIndex());

    MarkStandingEnemies();
    for (const auto& platform : Laid().FindAllInChildren<MovingPlatform>()) {
        // The same index means the same moment in all timetables, and Moves relies on this to
        // compare two platforms.
        std::vector<Vec2>& places = timetables.emplace_back();
        for (int moment = 0; moment < Moments; ++moment) {
            places.push_back(PlaceOf(platform->PositionIn(static_cast<float>(moment) * Moment)));
        }
    }

    // Nothing comes before the piece on which a run starts.
    if (const auto start = Laid().FindInChildren<StartSymbol>()) {
        const Cell cell = glm::round(PlaceOf(start->Owner().Position()));
        crossings[cell.x] = Explore(cell);
        return;
    }
    for (int column = 0; column < Columns; ++column) {
        // Bit n stands for column n: a mask of 17 opens columns 0 and 4. The walker enters in the
        // last row, the near edge. A closed column gets no entry, while an open one that leads
        // nowhere gets 0.
        if (piece.EntrancesBottom() >> column & 1) crossings[column] = Explore({column, piece.Length() - 1});
    }
}

PieceSurvey::~PieceSurvey() {
    copy->Dispose();
    copy->Owner().SetActive(false);
}

Vec3 PieceSurvey::PointOf(Cell cell) const {
    // Columns run against the world's x: before StandingPoint, column 0 lies at +4 tiles, column 4
    // at 0 and column 8 at -4. The division drops the remainder, so with 10 rows it is row 4 that
    // lies at z = 0.
    return StandingPoint(Vec3(MiddleColumn - cell.x, 0, cell.y - (copy->Length() - 1) / 2) * TileSize());
}

Vec2 PieceSurvey::PlaceOf(Vec3 point) const {
    // Undoes PointOf but does not round, so a platform between two cells keeps its fraction.
    // Height is dropped.
    const Vec3 offset = (point - PointOf({0, 0})) / TileSize();
    return {-offset.x, offset.z};
}

void PieceSurvey::MarkStandingEnemies() {
    // At feels out the tile first and then keeps this change, so later lookups find a gap here.
    const auto forbid = [&](Vec3 point) { At(glm::round(PlaceOf(point))).ground = nullptr; };
    for (const auto& point : Laid().FindAllInChildren<EnemySpawnPoint>()) {
        const SceneObject& muzzle = point->Muzzle();
        for (const EnemyData* enemy : EnemiesOf(*point)) {
            // One standing kind among those that may appear is enough to close the cell.
            if (!Is<AuntAI>(*enemy->targetType)) continue;
            forbid(muzzle.Position());
            if (enemy->prefab->Owner().FindInChildren<HoldPlayer>())
                forbid(muzzle.Position() + muzzle.Forward() * TileSize());
        }
    }
}

PieceSurvey::Tile& PieceSurvey::At(Cell cell) {
    // A known cell is returned as it is, with the marks of MarkStandingEnemies. Entries of a map
    // do not move, so the reference outlasts later insertions.
    const auto [entry, isNew] = tiles.try_emplace({cell.x, cell.y});
    Tile& tile = entry->second;
    if (!isNew) return tile;

    const Vec3 point = PointOf(cell);
    const Vec3 overhead = point + Axis::Up * TileSize() * 3.f;
    if (const auto hit = LineCast(overhead, point + walker.blockableOffset, walker.blockableLayerMask)) {
        const SceneObject& object = hit->collider->Owner();
        if (object.HasAnyTag(walker.blockTags) || object.HasAnyTag(walker.smashableTags)) tile.obstacle = object;
    }
    const auto below = LineCast(overhead, point - Axis::Up, walker.groundLayerMask);
    const Ref<GroundCollider> ground = below ? below->collider->Owner().Find<GroundCollider>() : nullptr;
    // Cells under moving platforms count as gaps; Moves and Board deal with the platforms through
    // the timetables.
    if (ground && ground->IsStandable() && !ground->Owner().HasTag(GroundTag::MovingPlatform)) {
        tile.ground = ground->Owner();
        tile.cell = ground->Grid();
    }
    return tile;
}

bool PieceSurvey::IsBlocked(const State& state, Cell cell) {
    const Ref<SceneObject> obstacle = At(cell).obstacle;
    const auto holdsIt = [&](const SceneObject* door) { return obstacle->IsWithin(*door); };
    // The null check has to stand first, as the lambda dereferences the obstacle.
    return obstacle && std::ranges::none_of(state.openDoors, holdsIt);
}

bool PieceSurvey::IsExit(const State& state) const {
    // A rider's column and row are both 0, which would look like the far left exit without the
    // check of the platform.
    return state.platform < 0 && state.row == 0 && copy->EntrancesTop() >> state.column & 1;
}

int PieceSurvey::Explore(Cell entrance) {
    const State first{entrance.x, entrance.y};
    if (!At(entrance).ground || IsBlocked(first, entrance)) {
        Report(entrance, "is open, but nobody can stand there");
        return 0;
    }

    // The keys are the states reached so far, the values those from which they were reached.
    std::map<State, std::vector<State>> cameFrom{{first, {}}};
    std::vector<State> waysOut;
    int exits = 0;
    for (std::vector<State> pending{first}; !pending.empty();) {
        const State state = pending.back();
        pending.pop_back();
        if (IsExit(state)) {
            // Exits in columns 2 and 5 give 4 | 32 = 36.
            exits |= 1 << state.column;
            waysOut.push_back(state);
        }
        for (const State& next : Moves(state)) {
            // Has to be asked before the next line, whose operator[] creates the entry.
            if (!cameFrom.contains(next)) pending.push_back(next);
            cameFrom[next].push_back(state);
        }
    }
    if (exits == 0) {
        Report(entrance, "does not lead to the far edge");
        return 0;
    }

    // Walking back from the exits crosses off every place from which there is a way on.
    while (!waysOut.empty()) {
        // Extracting a state a second time gives an empty node, which ends the walk on cycles. If
        // A leads to B, and B to an exit and to a dead end C, then the exit, B and A are removed
        // and C remains.
        const auto entry = cameFrom.extract(waysOut.back());
        waysOut.pop_back();
        if (entry) waysOut.insert(waysOut.end(), entry.mapped().begin(), entry.mapped().end());
    }
    for (const auto& [state, sources] : cameFrom) {
        if (state.platform < 0) Report(state.Place(), "can be reached, but there is no way on from it");
    }
    return exits;
}

std::set<PieceSurvey::State> PieceSurvey::Moves(const State& from) {
    std::set<State> landings;
    for (const Cell& step : Steps) {
        if (from.platform < 0) {
            Step(from, step, landings);
            continue;
        }
        for (int moment = 0; moment < Moments; ++moment) {
            const Vec2 place = timetables[from.platform][moment];
            const Cell over = glm::round(place);
            // Stepping off needs ground on the far side. Without this check, Step would pass the
            // gap to Board, which accepts a platform that comes there at another moment.
            if (glm::distance(place, Vec2(over)) <= Footing && At(over + step).ground) {
                Step({over.x, over.y, -1, from.openDoors}, step, landings);
            }
            for (int other = 0; other < std::ssize(timetables); ++other) {
                // Both platforms are compared at the same moment. A platform cannot match itself,
                // being a whole tile away from the place sought.
                if (glm::distance(timetables[other][moment], place + Vec2(step)) > Footing) continue;
                landings.insert({0, 0, other, from.openDoors});
            }
        }
    }
    return landings;
}

/// One gesture, and whatever slides and bumpers make of it. A fall leaves no landing.
void PieceSurvey::Step(State state, Cell step, std::set<State>& landings) {
    // With 10 rows this is 9 * 10 * 4 = 360, the number of pairs of cell and direction. A longer
    // slide must have repeated one of them.
    const int mostSteps = Columns * copy->Length() * static_cast<int>(std::size(Steps));
    for (int taken = 0; taken < mostSteps; ++taken) {
        const Cell next = state.Place() + step;
        if (IsBlocked(state, next)) {
            // Bumping into something leaves the walker in place, which is a landing if there is
            // ground, but not over a gap that a platform was crossing.
            if (At(state.Place()).ground) landings.insert(state);
            return;
        }
        const Tile& tile = At(next);
        if (!tile.ground) return Board(state, next, landings);

        state.column = next.x;
        state.row = next.y;
        if (tile.ground->HasTag(GroundTag::ChangeDirection)) {
            step = -step;
        } else if (const Ref<IDriveableTile> slide = tile.cell->Find<IDriveableTile>()) {
            // The horizontal sign is turned because columns run against x.
            step = {-slide->GetHorizontal(), slide->GetVertical()};
        } else {
            if (const Ref<ButtonTile> button = tile.cell->Find<ButtonTile>()) {
                for (const auto& door : Authored<std::vector<Ref<ISwitchable>>>(*button, "switchConnectedTiles")) {
                    // The doors are part of the state, so a cell visited earlier counts as new
                    // once a door is open.
                    state.openDoors.insert(&door.As<Component>()->Owner());
                }
            }
            landings.insert(state);
            return;
        }
    }
    Report(state.Place(), "is part of a loop that never lets go");
}

void PieceSurvey::Board(State state, Cell cell, std::set<State>& landings) const {
    const auto isThere = [&](Vec2 place) { return glm::distance(place, Vec2(cell)) <= Footing; };
    for (int platform = 0; platform < std::ssize(timetables); ++platform) {
        // A walker on the ground can wait, so one matching moment is enough. If no platform comes
        // by, nothing is added, and the step is a fall.
        if (std::ranges::any_of(timetables[platform], isThere)) landings.insert({0, 0, platform, state.openDoors});
    }
}

void PieceSurvey::Report(Cell cell, std::string_view fault) {
    // Counted from 1 for the reader: cell {0, 2} becomes "row 3, column 1". The set drops repeats
    // from several entrances.
    faults.insert(fmt::format("row {}, column {} {}", cell.y + 1, cell.x + 1, fault));
}

}  // namespace Korvane::Runvale
