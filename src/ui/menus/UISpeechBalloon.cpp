/*
 * Shifts the balloon sideways from its parent after each frame, and shifts the tail by the
 * opposite amount so that it stays at the parent's x.
 */
#include "ui/menus/UISpeechBalloon.h"

#include "engine/graphics/Screen.h"
#include "engine/widgets/Canvas.h"

namespace Korvane::Runvale {
namespace {

void SetLocalX(SceneObject& object, float x) {
    object.SetLocalPosition({x, object.LocalPosition().y, 0});
}

}  // namespace

void UISpeechBalloon::Describe(Fields<UISpeechBalloon>& fields) {
    fields.Require("tail", &UISpeechBalloon::tail)
        .Add("reach", &UISpeechBalloon::reach)
        .Add("clearance", &UISpeechBalloon::clearance);
}

// With a clearance of 200 and a reach of 80, a speaker 150 from the left side and far from the
// right one pushes the balloon right by 50. At 50 from the left it moves by 80, not 150.
void UISpeechBalloon::OnAfterFrame() {
    const float toLeftSide = Owner().Parent()->Position().x / Canvas::PixelsPerUnit();
    const float toRightSide = WorldState<Screen>().Size().x / Canvas::PixelsPerUnit() - toLeftSide;
    const auto push = [this](float toSide) { return std::max(0.0f, std::min(clearance - toSide, reach)); };
    const float lean = push(toLeftSide) - push(toRightSide);
    SetLocalX(Owner(), lean);
    SetLocalX(*tail, -lean);
}

}  // namespace Korvane::Runvale
