/*
 * Moves a platform back and forth along its rail and can foretell where it will be. SubInitialize
 * finds the parts, lays out the rail, resets the state and starts the Shuttle routine, which
 * alternates between a leg and a rest. The routine and PositionIn share `headingPositive` and
 * `restsUntil`, so a change to the order of moving, turning and resting must be made in both.
 */
#include "gameplay/tiles/MovingPlatform.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "framework/settings/GameSettings.h"

namespace Korvane::Runvale {
namespace {

/// The rail's model is a hundredth of a tile long.
constexpr float RailScalePerTile = 100;

}  // namespace

void MovingPlatform::Describe(Fields<MovingPlatform>& fields) {
    fields.Add("movingDirection", &MovingPlatform::movingDirection)
        .Add("moveSpeed", &MovingPlatform::moveSpeed)
        .Add("positiveMoves", &MovingPlatform::positiveMoves)
        .Add("negativeMoves", &MovingPlatform::negativeMoves)
        .Add("movePositive", &MovingPlatform::movePositive)
        .Add("platformChangeDelay", &MovingPlatform::platformChangeDelay);
}

void MovingPlatform::OnLoaded() {
    if (!FindPart("Base")) throw InvalidData("its first child needs a child \"Base\"");
    // At no speed the platform would never arrive, and PositionIn would divide by zero. With no
    // way to go, both ends would be the same spot.
    if (moveSpeed <= 0 || positiveMoves + negativeMoves <= 0) throw InvalidData("it needs a speed and a way to go");
}

void MovingPlatform::SubInitialize() {
    AssignParts();
    SetPlatformDirection();
    SetRailLength();
    platform->SetLocalPosition(Vec3(0));
    headingPositive = movePositive;
    target = {EndOfRail(headingPositive), 0, 0};
    restsUntil = 0;
    // A routine left from an earlier placement would move the same platform alongside the new one.
    shuttle.Cancel();
    shuttle = StartRoutine(Shuttle());
}

void MovingPlatform::AssignParts() {
    platform = FindPart("Base");
    rail = FindPart("Rail");
    if (const Ref<SceneObject> speaker = FindPart("AudioSource")) myAudio = speaker->Find<AudioSource>();
}

void MovingPlatform::SetPlatformDirection() {
    // Turns the whole tile, so that everything else can work along the local x axis in both
    // directions.
    Owner().SetLocalRotation(Yaw(movingDirection == MovingPlatformDirection::Vertical ? 90 : 0));
}

void MovingPlatform::SetRailLength() {
    if (!rail) return;
    // The extra one is the tile's own cell: 2 positive and 1 negative moves need a rail of 4
    // tiles, which makes a scale of 400.
    const auto tiles = static_cast<float>(positiveMoves + negativeMoves + 1);
    rail->SetLocalScale({tiles * RailScalePerTile, rail->LocalScale().y, rail->LocalScale().z});
    // Centres the rail between the ends, here half a tile to the positive side.
    rail->SetLocalPosition({(EndOfRail(true) + EndOfRail(false)) / 2, 0, 0});
}

Routine MovingPlatform::Shuttle() {
    for (;;) {
        co_await MoveToTarget();
        if (myAudio) myAudio->Play();
        restsUntil = Time().now + platformChangeDelay;
        // Turns before the rest and not after it, so that during the rest `headingPositive`
        // already names the next leg, as PositionIn expects.
        ChangePlatformDirection();
        co_await Seconds(platformChangeDelay);
    }
}

Routine MovingPlatform::MoveToTarget() {
    // The exact comparison relies on MoveTowards stopping on the target without passing it.
    while (platform->LocalPosition() != target) {
        platform->SetLocalPosition(MoveTowards(platform->LocalPosition(), target, moveSpeed * Time().delta));
        co_await NextFrame();
    }
}

void MovingPlatform::ChangePlatformDirection() {
    headingPositive = !headingPositive;
    target.x = EndOfRail(headingPositive);
}

float MovingPlatform::EndOfRail(bool positive) const {
    return GameSettings::Instance().tileSize * static_cast<float>(positive ? positiveMoves : -negativeMoves);
}

Vec3 MovingPlatform::PositionIn(float seconds) const {
    Vec3 place = platform->LocalPosition();
    // What is left of the current rest is time in which the platform won't move.
    seconds -= static_cast<float>(std::max(restsUntil - Time().now, 0.0));
    // Walks through the legs ahead. At speed 4, with 4 units to go, rests of 0.3 and 2 seconds
    // asked, the first leg takes 1 and leaves 0.7, so the platform is 2.8 units into the way back.
    // If the time runs out in a rest, the place stays at that end.
    for (bool positive = headingPositive; seconds > 0; positive = !positive) {
        const Vec3 end(EndOfRail(positive), 0, 0);
        const float leg = Distance(place, end) / moveSpeed;
        place = MoveTowards(place, end, moveSpeed * seconds);
        seconds -= leg + platformChangeDelay;
    }
    return platform->Parent()->ToWorld(place);
}

}  // namespace Korvane::Runvale
