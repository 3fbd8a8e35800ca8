#pragma once

namespace Korvane::Runvale {

class Playtest;

bool IsRunUnderWay();

/// From wherever the game is, presses buttons as a player would until a run is under way and not paused.
/// False when a minute of that has not led to one.
bool FindWayToRun(Playtest& playtest);

}  // namespace Korvane::Runvale
