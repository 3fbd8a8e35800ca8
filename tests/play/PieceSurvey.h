#pragma once

#include <map>
#include <set>

#include "gameplay/bots/EnemySpawnPoint.h"
#include "gameplay/characters/CharacterData.h"
#include "gameplay/track/Pattern.h"

namespace Korvane::Runvale {

/// Lays a copy of a piece, feels it out as a character would, and follows every way across it.
/// Enemies that never move count as gaps. The other dangers are left out, as they are a matter of timing.
class PieceSurvey {
public:
    PieceSurvey(const Pattern& piece, const CharacterData& walkerData);
    ~PieceSurvey();

    /// The copy, with its tiles and props in place.
    const SceneObject& Laid() const { return copy->Owner(); }
    /// For each open near column, the mask of the open far columns that it leads to.
    const std::map<int, int>& Crossings() const { return crossings; }
    /// Whatever would stop or trap a player, in words.
    const std::set<std::string>& Faults() const { return faults; }

private:
    /// Counted as in the picture: from the top left, from 0.
    using Cell = glm::ivec2;

    struct State {
        int column = 0;
        int row = 0;
        int platform = -1;  ///< Where it is not -1, the walker rides that one and has no cell.
        std::set<const SceneObject*> openDoors;

        Cell Place() const { return {column, row}; }
        auto operator<=>(const State&) const = default;
    };
    struct Tile {
        Ref<SceneObject> ground;  ///< Null over a gap.
        Ref<SceneObject> cell;
        Ref<SceneObject> obstacle;
    };

    Vec3 PointOf(Cell cell) const;
    Vec2 PlaceOf(Vec3 point) const;
    Tile& At(Cell cell);
    void MarkStandingEnemies();
    bool IsBlocked(const State& state, Cell cell);
    bool IsExit(const State& state) const;

    int Explore(Cell entrance);
    std::set<State> Moves(const State& from);
    void Step(State state, Cell step, std::set<State>& landings);
    void Board(State state, Cell cell, std::set<State>& landings) const;
    void Report(Cell cell, std::string_view fault);

    const CharacterData& walker;
    Ref<Pattern> copy;
    /// Where each platform is at the same moments, in columns and rows.
    std::vector<std::vector<Vec2>> timetables;
    std::map<std::pair<int, int>, Tile> tiles;
    std::map<int, int> crossings;
    std::set<std::string> faults;
};

/// The kinds that may come out of a spawn point.
const std::vector<const EnemyData*>& EnemiesOf(EnemySpawnPoint& point);

}  // namespace Korvane::Runvale
