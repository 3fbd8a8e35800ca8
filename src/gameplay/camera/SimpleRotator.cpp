/*
 * Turns `pivot` each frame by `speed` scaled to the frame's length.
 */
#include "gameplay/camera/SimpleRotator.h"

namespace Korvane::Runvale {

void SimpleRotator::Describe(Fields<SimpleRotator>& fields) {
    fields.Require("pivot", &SimpleRotator::pivot)
        .Add("speed", &SimpleRotator::speed)
        .Add("space", &SimpleRotator::space);
}

void SimpleRotator::OnFrame() {
    if (!pivot) return;
    const Quat turn = Euler(speed * Time().delta);
    // The order of the product picks the axes: `turn` on the left works about the world's, on the
    // right about the pivot's own.
    if (space == Space::World) {
        pivot->SetRotation(turn * pivot->Rotation());
    } else {
        pivot->SetLocalRotation(glm::normalize(pivot->LocalRotation() * turn));
    }
}

}  // namespace Korvane::Runvale
