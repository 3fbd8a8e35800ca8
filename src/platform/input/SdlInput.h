#pragma once

#include "engine/input/Input.h"

union SDL_Event;

namespace Korvane {

/// Hands a window's finger, left-mouse-button and back-key events to `input`, and ignores all others.
/// `windowSize` is in the mouse's units and `screenSize` in pixels; they differ on a high-density display.
void ReportEvent(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize, Input& input);

}  // namespace Korvane
