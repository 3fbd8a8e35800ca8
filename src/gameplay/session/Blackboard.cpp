/*
 * Turns the player index held by Memory into a PlayerTable row, afresh on every call.
 */
#include "gameplay/session/Blackboard.h"

#include "gameplay/account/Memory.h"
#include "gameplay/characters/PlayerTable.h"

namespace Korvane::Runvale {

const PlayerData* Blackboard::PlayerData() const {
    return PlayerTable::i()->GetPlayerData(Memory::i()->PlayerIndex());
}

}  // namespace Korvane::Runvale
