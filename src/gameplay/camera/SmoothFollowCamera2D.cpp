/*
 * Eases its object towards the target's x and z plus an offset, and keeps the object's own height.
 */
#include "gameplay/camera/SmoothFollowCamera2D.h"

namespace Korvane::Runvale {

void SmoothFollowCamera2D::Describe(Fields<SmoothFollowCamera2D>& fields) {
    fields.Add("target", &SmoothFollowCamera2D::target)
        .Add("targetOffset", &SmoothFollowCamera2D::targetOffset)
        .Add("smoothTime", &SmoothFollowCamera2D::smoothTime)
        .Add("horizontalMaxEnabled", &SmoothFollowCamera2D::horizontalMaxEnabled)
        .Add("horizontalMax", &SmoothFollowCamera2D::horizontalMax)
        .Add("horizontalMinEnabled", &SmoothFollowCamera2D::horizontalMinEnabled)
        .Add("horizontalMin", &SmoothFollowCamera2D::horizontalMin);
}

void SmoothFollowCamera2D::OnFrame() {
    if (!target) return;
    float x = target->Position().x;
    // The limits apply before the offset: with a maximum of 4 and an offset of 1, a target at 6
    // gives 5.
    if (horizontalMinEnabled) x = std::max(x, horizontalMin);
    if (horizontalMaxEnabled) x = std::min(x, horizontalMax);
    const Vec3 desired(x + targetOffset.x, Owner().Position().y, target->Position().z + targetOffset.z);
    // `smoothTime` counts frames and delta makes it seconds; `velocity` must persist between
    // calls.
    Owner().SetPosition(SmoothDamp(Owner().Position(), desired, velocity, smoothTime * Time().delta, Time().delta));
}

}  // namespace Korvane::Runvale
