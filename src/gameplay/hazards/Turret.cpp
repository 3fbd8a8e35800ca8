/*
 * Runs a turret's firing rhythm on per-frame counters. OnFrame hands each frame of an activated
 * turret to Step, which in LinearTurret spends it on the reload first, then on Announce, and fires
 * once Announce returns false. ResetTurretTimer draws new waits and starts the cycle over, both at
 * initialization and after LinearTurret has fired.
 */
#include "gameplay/hazards/Turret.h"

#include "engine/core/Random.h"
#include "gameplay/characters/Player.h"
#include "gameplay/session/Blackboard.h"
#include "gameplay/track/Pattern.h"
#include "messages/TrackMessages.h"

namespace Korvane::Runvale {

void Turret::AssignParts() {
    head = Owner().FindInChildren<TurretHead>();
    stand = Owner().FindInChildren<TurretStand>();
}

void Turret::OnLoaded() {
    AssignParts();
    if (!head || !stand) throw InvalidData("a turret needs a head and a TurretStand");
    if (!head->CanFire(Data())) throw InvalidData("its head needs a muzzle, and its data a projectile");
}

void Turret::OnFrame() {
    // At a time scale of 0 neither branch runs, so a paused head is not told to stand down either.
    if (Time().scale == 0) return;
    if (activate) {
        Step();
    } else {
        head->StandDown();
    }
}

void Turret::ResetTurretTimer() {
    reloadDelta = 0;
    reloadDuration = Rng().Range(Data().reloadDurationMin, Data().reloadDurationMax);
    notifyDelta = 0;
    notifyDuration = Rng().Range(Data().notifyDurationMin, Data().notifyDurationMax);
    notified = false;
}

bool Turret::Announce() {
    if (!notified) {
        Notify();
    } else if (NoticeLeft() > 0) {
        // The frame that notifies adds nothing here. With a wait of 1 and frames of 0.25, call one
        // notifies, calls two to five count, and call six returns false.
        notifyDelta += Time().delta;
    } else {
        return false;
    }
    return true;
}

void Turret::Notify() {
    const Ref<Pattern> pattern = Owner().FindInParents<Pattern>();
    // Leaves `notified` false, so the turret tries again on its next frame instead of firing
    // unannounced.
    if (!pattern || !Blackboard::i()->activePlayer) return;
    Broadcast(TurretNotificationRequest{pattern});
    notified = true;
}

void LinearTurret::Step() {
    const Ref<Player> player = Blackboard::i()->activePlayer;
    if (!player) return;
    if (ReloadLeft() > 0) {
        reloadDelta += Time().delta;
    } else if (!Announce()) {
        FireHead();
        return ResetTurretTimer();
    }
    AimAt(player->Owner().Position());
}

void LinearTurret::AimAt(Vec3 position) const {
    const Vec3 target(position.x, Stand().Position().y, position.z);
    // The target takes the stand's height, so the player's own height does not tilt the head. A
    // player straight above or below the stand gives no heading, and the head keeps its last one.
    if (target != Stand().Position()) Head().Owner().LookAt(target);
}

}  // namespace Korvane::Runvale
