/*
 * Moves a rectangle vertically between its rest and a point one screen height above, as a tween
 * over the given duration. A rest of 200 on a screen 1000 high starts or ends at 1200.
 */
#include "ui/screens/Slide.h"

#include "engine/graphics/Screen.h"
#include "engine/widgets/Rect.h"

namespace Korvane {
namespace {

float OffScreen(float restY) {
    return restY + WorldState<Screen>().Size().y;
}

void Slide(Rect& rect, float fromY, float toY, float duration) {
    const auto place = [&rect, fromY, toY](float progress) {
        rect.SetAnchoredPosition({0, std::lerp(fromY, toY, progress)});
    };
    // Puts the rectangle at its start at once, so that it is not seen elsewhere before the tween's
    // first step.
    place(0);
    rect.Tween({.duration = duration}, place);
}

}  // namespace

void SlideIn(Rect& rect, float restY, float duration) {
    Slide(rect, OffScreen(restY), restY, duration);
}

void SlideOut(Rect& rect, float restY, float duration) {
    Slide(rect, restY, OffScreen(restY), duration);
}

}  // namespace Korvane
