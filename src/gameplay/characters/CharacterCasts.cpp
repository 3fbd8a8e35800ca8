/*
 * Probes for obstacles and ground along lines on the layers that the character's data names, with
 * its own collider switched off during the cast.
 */
#include "gameplay/characters/CharacterCasts.h"

#include "engine/physics/Casts.h"
#include "framework/settings/GameSettings.h"

namespace Korvane::Runvale {
namespace {

Ref<Collider> CastPast(Collider& self, Vec3 from, Vec3 to, LayerMask layers) {
    // Remembered so that a collider that was already off, as in a cinematic, is not switched on by
    // a cast.
    const bool wasEnabled = self.IsEnabled();
    self.SetEnabled(false);
    const std::optional<CastHit> hit = LineCast(from, to, layers);
    self.SetEnabled(wasEnabled);
    return hit ? hit->collider : nullptr;
}

}  // namespace

Vec3 StandingPoint(Vec3 tileOrigin) {
    return tileOrigin + Axis::Up * GameSettings::Instance().propOffsetY;
}

Ref<Collider> CastForObstacle(const CharacterData& data, Collider& self, Vec3 from, Vec3 to) {
    return CastPast(self, from + data.blockableOffset, to + data.blockableOffset, data.blockableLayerMask);
}

Ref<Collider> CastForGround(const CharacterData& data, Collider& self, Vec3 point, float depth) {
    const Vec3 from = point + data.groundOffset;
    // With a `groundOffset` of 0.5 up and a depth of 1, a point at height 0 is probed from 0.5 to
    // -0.5.
    return CastPast(self, from, from - Axis::Up * depth, data.groundLayerMask);
}

}  // namespace Korvane::Runvale
