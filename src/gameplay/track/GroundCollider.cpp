/*
 * Prepares a ground tile for its new cell, so that no reservation follows it from the last.
 */
#include "gameplay/track/GroundCollider.h"

namespace Korvane::Runvale {

void GroundCollider::Describe(Fields<GroundCollider>& fields) {
    fields.Add("isStandable", &GroundCollider::isStandable);
}

void GroundCollider::PlaceIn(SceneObject& cell) {
    grid = cell;
    occupied = false;
}

}  // namespace Korvane::Runvale
