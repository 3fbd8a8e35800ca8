/*
 * Lowers a door part over several frames when switched on, and puts it back up at once when
 * disabled.
 */
#include "gameplay/tiles/Door.h"

namespace Korvane::Runvale {
namespace {

// Compared with a squared distance, so the door counts as arrived within 0.1 units.
constexpr float ArrivalTolerance = 0.01f;
constexpr float EaseRate = 10;

}  // namespace

void Door::Describe(Fields<Door>& fields) {
    fields.Add("doorUpY", &Door::doorUpY).Add("doorDownY", &Door::doorDownY);
}

void Door::SwitchOn() {
    if (doorOpened || !door) return;
    doorOpened = true;
    StartRoutine(ChangeDoorState({0, doorDownY, 0}));
}

Routine Door::ChangeDoorState(Vec3 end) {
    while (DistanceSquared(door->LocalPosition(), end) > ArrivalTolerance) {
        // Each frame covers a share of the remaining way, so the door slows down and needs the
        // final snap to land exactly.
        door->SetLocalPosition(Lerp(door->LocalPosition(), end, Time().delta * EaseRate));
        co_await NextFrame();
    }
    door->SetLocalPosition(end);
}

void Door::OnDisable() {
    doorOpened = false;
    if (door) door->SetLocalPosition({0, doorUpY, 0});
}

}  // namespace Korvane::Runvale
