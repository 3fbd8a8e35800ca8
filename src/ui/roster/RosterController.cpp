/*
 * Places each character at rosterDistance times its index, then divides the camera's x by the same
 * distance on each frame to find the nearest one. A RosterRefreshRequest goes out only when that
 * index changes.
 */
#include "ui/roster/RosterController.h"

#include "framework/settings/GameSettings.h"
#include "gameplay/account/Memory.h"
#include "gameplay/characters/PlayerTable.h"
#include "ui/roster/RosterCharacter.h"

namespace Korvane::Runvale {

void RosterController::Describe(Fields<RosterController>& fields) {
    fields.Require("rosterPrefab", &RosterController::rosterPrefab)
        .Require("rosterCamera", &RosterController::rosterCamera);
}

void RosterController::OnStartRoutine() {
    const GameSettings& settings = GameSettings::Instance();
    for (const PlayerData* row : *PlayerTable::i()) {
        RosterCharacter& place = *Instantiate(*rosterPrefab, Ref(Owner()));
        const float x = settings.rosterDistance * static_cast<float>(row->index);
        place.Owner().SetLocalPosition({x, settings.rosterHeight, 0});
        place.Initialize(*row);
    }
    rosterCount = PlayerTable::i()->Count();
    // Starting from the player's current index means that no request is sent for it while the
    // camera stays there.
    prevRosterIndex = Memory::i()->PlayerIndex();
}

void RosterController::OnFrame() {
    const int nearest = FindNearestIndex();
    if (std::exchange(prevRosterIndex, nearest) != nearest) Broadcast(RosterRefreshRequest{nearest});
}

// With a distance of 4, a camera at 10.4 gives 2.6 and so index 3. Beyond either end the first or
// last index holds. std::clamp needs a rosterCount of at least 1.
int RosterController::FindNearestIndex() const {
    const float places = rosterCamera->LocalPosition().x / GameSettings::Instance().rosterDistance;
    return std::clamp(RoundToInt(places), 1, rosterCount);
}

}  // namespace Korvane::Runvale
