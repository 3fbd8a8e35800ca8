#pragma once

#include <optional>
#include <queue>
#include <set>

#include "playtest/autopilot/Forecast.h"
#include "playtest/autopilot/Terrain.h"

namespace Korvane::Runvale {

/// Searches through place and time for a safe way up the track, and tells its first step.
class Planner {
public:
    static constexpr float Horizon = 9;
    static constexpr Direction Directions[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};

    /// Plans from where the character stands, or from where its move under way ends.
    Planner(const CharacterController& character, const CharacterData& characterData);

    /// Which way to steer now; none to let things be.
    Direction FirstStep();

private:
    struct Node {
        Vec3 place;
        float seconds = 0;
        Ref<MovingPlatform> riding;
        bool atRest = false;  ///< A continuous walker is at rest only after a stop.
        bool visited = false;
        std::optional<Direction> first;
        float estimate = 0;

        bool operator<(const Node& other) const { return estimate > other.estimate; }
    };
    /// Somewhere to pass on the way. After a button, all doors are taken to be open.
    struct Detour {
        Vec3 place;
        bool isButton = false;
    };

    std::optional<Direction> Search(std::optional<Detour> via, int effort);
    void Offer(Node node);
    void Expand(const Node& node);
    void Wait(Node node, Direction gesture);
    void Go(Node node, Direction step, float moveTime);
    void Land(Node node, Direction step);
    bool IsBlocked(const Node& node, Direction step);

    const CharacterData& data;
    Vec3 start;
    Direction heading;
    float startSeconds;
    bool startsAtRest;
    Ref<MovingPlatform> startsOn;
    Terrain terrain;
    Forecast forecast;

    // Of the search under way.
    std::optional<Detour> detour;
    float goalZ = 0;
    std::priority_queue<Node> open;
    std::set<std::tuple<int, int, int, bool, bool, bool>> seen;
    Node lastSurvivor;
};

}  // namespace Korvane::Runvale
