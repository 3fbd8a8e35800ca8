#pragma once

namespace Korvane::Runvale {

class Playtest;

/// Plays the run under way for that many frames, or until it ends. It sees the world, but acts only by gestures.
/// Throws `CommandError` when no run is under way.
void PlayAutomatically(Playtest& playtest, int frames);

}  // namespace Korvane::Runvale
