#include "playtest/autopilot/Autopilot.h"

#include "engine/input/Input.h"
#include "engine/scene/Services.h"
#include "gameplay/characters/Player.h"
#include "gameplay/session/Blackboard.h"
#include "playtest/Gestures.h"
#include "playtest/Playtest.h"
#include "playtest/WayToRun.h"
#include "playtest/autopilot/Planner.h"

namespace Korvane::Runvale {
namespace {

/// While it stands, the autopilot thinks again after this many frames.
constexpr int Patience = 3;
/// A continuous walker is steered once its move has this many seconds left: just enough for a swipe.
constexpr float LastMoment = 5.5f / Playtest::FramesPerSecond;

void Steer(Direction step) {
    if (step.vertical < 0) return StartTap();
    if (step.vertical > 0) return StartSwipe(SwipeDirection::Down);
    if (step.horizontal != 0) StartSwipe(step.horizontal > 0 ? SwipeDirection::Left : SwipeDirection::Right);
}

class Autopilot {
public:
    void Act(const PlayerController& player) {
        --pause;
        if (!player.IsActivated() || !WorldState<Input>().IsIdle()) return;
        if (player.IsIdle()) {
            steered.reset();
            if (pause > 0 || !player.Ground() || IsAboutToMove(player)) return;
            pause = Patience;
        } else {
            const bool due =
                player.Data().IsContinuous() && player.Destination() && player.SecondsToArrival() <= LastMoment;
            if (!due || std::exchange(steered, player.Destination()) == player.Destination()) return;
        }
        const Direction step = Planner(player, player.Data()).FirstStep();
        if (player.IsIdle() || step != player.Heading()) Steer(step);
    }

private:
    static bool IsAboutToMove(const PlayerController& player) { return !player.Heading().IsNone(); }

    int pause = 0;
    std::optional<Vec3> steered;  ///< The end of the move for which the next turn has been decided.
};

}  // namespace

void PlayAutomatically(Playtest& playtest, int frames) {
    if (!IsRunUnderWay()) throw CommandError("no run is under way");
    Autopilot autopilot;
    for (; frames > 0 && IsRunUnderWay(); --frames) {
        const Ref<Player> player = Blackboard::i()->activePlayer;
        if (player && Time().scale > 0) autopilot.Act(player->Controller());
        playtest.Step();
    }
}

}  // namespace Korvane::Runvale
