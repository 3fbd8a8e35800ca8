#pragma once

namespace Korvane {

class Rect;

// Vertical slides between a rectangle's rest, `restY` above its anchor, and one screen's height above that.

void SlideIn(Rect& rect, float restY, float duration);
void SlideOut(Rect& rect, float restY, float duration);

}  // namespace Korvane
