#pragma once

#include <string_view>

#include "engine/core/Math.h"

// What a player's hand does. The `Start` functions only report to the touch input; the game sees the gesture over the
// next frames, until `WorldState<Input>().IsIdle()`.
namespace Korvane::Runvale {

class Playtest;

enum class SwipeDirection { Left, Right, Up, Down };

/// "left", "right", "up" or "down". Throws `CommandError`.
SwipeDirection ParseDirection(std::string_view word);

// These two never land on a button. Where the play field is covered they reach whatever covers it, and a swipe
// sideways turns one page of a page scroller.
void StartTap();
void StartSwipe(SwipeDirection direction);
/// Throws `CommandError` when no finger can reach that button or toggle.
void StartPress(std::string_view buttonName);
void StartBack();

/// Runs frames until the game has seen all that was started.
void FinishGestures(Playtest& playtest);

/// Runs exactly so many frames of random gestures, back keys and presses of any button but "Quit".
void Monkey(Playtest& playtest, int frames);

}  // namespace Korvane::Runvale
