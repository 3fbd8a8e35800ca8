#pragma once

#include "gameplay/characters/Player.h"
#include "play/GameTest.h"
#include "support/Near.h"

namespace Korvane::Runvale {

/// A run on a track that the test draws itself.
class RunTest : public GameTest {
protected:
    /// Starts the game, and a run whose first piece is `rows` (in the meadow's legend, with an '@'), followed by lawn
    /// without end. `symbols` is a YAML map of further symbols. The camera stands still, so the test may take its time.
    void BeginRun(const std::string& rows, const std::string& symbols = "{}");
    /// The same on the stages as they are, with a moving camera.
    void BeginShippedRun();

    /// Makes one gesture for each of the letters U, D, L and R, and waits for the move that follows.
    void Walk(std::string_view moves);

    static Ref<Player> ThePlayer();
    /// Where the player is, in tiles from the '@': x to the right of the screen, y up the track.
    Vec2 Place() const { return PlaceOf(ThePlayer()->Owner()); }
    Vec2 PlaceOf(const SceneObject& object) const;
    static bool IsOver() { return Sent("GameOverData") > 0; }

private:
    Vec3 origin{0};
};

/// Matches a place, as `RunTest::Place` gives it.
MATCHER_P2(IsOnTile, right, up, fmt::format("is on tile ({}, {})", right, up)) {
    *result_listener << fmt::format("which is ({}, {})", arg.x, arg.y);
    return glm::distance(arg, Vec2(right, up)) < 0.01f;
}

}  // namespace Korvane::Runvale
