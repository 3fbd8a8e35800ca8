/*
 * Switches a fire part on and off with a repeating timer, starting unlit, and keeps the time of
 * the next change beside it.
 */
#include "gameplay/tiles/FireTile.h"

namespace Korvane::Runvale {

void FireTile::Describe(Fields<FireTile>& fields) {
    fields.Add("phaseTime", &FireTile::phaseTime);
}

void FireTile::OnLoaded() {
    if (phaseTime <= 0) throw InvalidData("\"phaseTime\" must be above 0");
}

void FireTile::SubInitialize() {
    AssignParts();
    SetFireState(false);
    nextChange = Time().now + phaseTime;
    // Keeps a timer from an earlier placement from toggling the fire too.
    timer.Cancel();
    timer = Every(phaseTime, [this] {
        // Placed at 10 with phases of 2, it goes from 12 to 14.
        nextChange += phaseTime;
        SetFireState(!fireOn);
    });
}

void FireTile::OnDisableRoutine() {
    timer.Cancel();
}

void FireTile::SetFireState(bool on) {
    fireOn = on;
    if (fire) fire->SetActive(on);
}

}  // namespace Korvane::Runvale
