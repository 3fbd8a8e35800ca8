/*
 * Runs a turret through a loop of turning, giving notice, firing and reloading. Step drives the
 * loop with two flags: rotationDone holds back firing during a turn, and fired holds back a second
 * shot until the next turn ends. NextDirection picks the turn, and Turn plays it as a routine. The
 * index into the cycle moves on before the stand does, so a turn that is cut short has to be
 * completed on disabling.
 */
#include "gameplay/hazards/RotaryTurret.h"

#include "gameplay/hazards/StandTurn.h"

namespace Korvane::Runvale {
namespace {

constexpr int DirectionCount = 4;

float DegreesClockwise(TurretDirection from, TurretDirection to) {
    // Adding 4 keeps the remainder from going negative: from 3 to 0 gives 1, a turn of 90 degrees,
    // and from 0 to 3 gives 270.
    const int quarters = (static_cast<int>(to) - static_cast<int>(from) + DirectionCount) % DirectionCount;
    return QuarterTurn * static_cast<float>(quarters);
}

}  // namespace

void RotaryTurret::SubInitialize() {
    ResetTurretTimer();
    rotateClockwise = Data().rotateClockwise;
    // The first reload starts with this much time already counted.
    reloadDelta = Data().reloadDurationMin;
}

// A turn stops with its turret, which would come back from the pool waiting for it to end.
void RotaryTurret::OnDisableRoutine() {
    PatternActiveProp::OnDisableRoutine();
    // Brings the stand to the direction that directionIndex already names. It must come before
    // EndTurn, which clears turnEnd.
    if (turnEnd) Stand().SetLocalRotation(*turnEnd);
    if (!rotationDone) EndTurn();
}

void RotaryTurret::Step() {
    if (rotationDone) {
        if (!fired) {
            if (Announce()) return;
            // A shot that did not go off leaves fired false and is tried again on the next step.
            fired = FireHead();
            if (fired) ResetTurretTimer();
        }
        reloadDelta += Time().delta;
    }
    if (ReloadLeft() > 0) return;

    // With one direction or none, the first pass only clears rotationDone, and the next finds it
    // false and ends the pretended turn.
    if (Data().standCycle.size() > 1) {
        reloadDelta = 0;
        StartRoutine(Turn(NextDirection()));
    } else if (!std::exchange(rotationDone, false)) {
        // One frame has stood for the turn.
        reloadDelta = 0;
        EndTurn();
    }
}

float RotaryTurret::NextDirection() {
    const std::vector<TurretDirection>& cycle = Data().standCycle;
    const auto length = static_cast<int>(cycle.size());
    if (++standStateChanges >= length) {
        // In a cycle of four, three turns lead from 0 to 3 and the fourth reverses to 2. The count
        // restarts at 1 because that turn already belongs to the way back.
        standStateChanges = 1;
        if (!Data().rotateInSingleDirection) rotateClockwise = !rotateClockwise;
    }
    const TurretDirection from = cycle[directionIndex];
    directionIndex = (directionIndex + (rotateClockwise ? 1 : -1) + length) % length;
    const TurretDirection to = cycle[directionIndex];
    // Counterclockwise, the arguments are swapped and the result negated, so going from 1 to 0
    // gives -90 rather than 270.
    return rotateClockwise ? DegreesClockwise(from, to) : -DegreesClockwise(to, from);
}

Routine RotaryTurret::Turn(float degrees) {
    rotationDone = false;
    turnEnd = Yaw(degrees) * Stand().LocalRotation();
    // A quarter turn with a reload of 2 seconds takes 0.3 seconds.
    co_await TurnStand(Stand(), degrees, reloadDuration);
    EndTurn();
}

void RotaryTurret::EndTurn() {
    turnEnd.reset();
    rotationDone = true;
    fired = false;
}

}  // namespace Korvane::Runvale
