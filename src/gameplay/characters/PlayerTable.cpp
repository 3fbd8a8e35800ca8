/*
 * Looks up roster rows by number and answers requests for them with broadcasts. A pick, by number
 * or at random, ends in the one method that unlocks the row. Loading fails unless the numbering is
 * complete.
 */
#include "gameplay/characters/PlayerTable.h"

#include "engine/core/Random.h"
#include "framework/settings/GameSettings.h"
#include "gameplay/account/Memory.h"
#include "messages/AccountMessages.h"

namespace Korvane::Runvale {

void PlayerTable::OnLoaded() {
    // The roster screen places and finds its characters by these numbers.
    for (int index = 1; index <= std::max(Count(), 1); ++index) {
        // An empty table fails too, since 1 is looked for at least once. So do duplicates: three
        // rows numbered 1, 2 and 2 have no 3.
        if (!GetPlayerData(index)) throw InvalidData("the characters' indices must run from 1 without a gap");
    }
}

void PlayerTable::DoSubscribeEvents() {
    SubscribeEvent([this](const GetPlayerDataRequest& request) {
        // Unqualified, GetPlayerData would name the method here instead of the message. The row
        // sent is null for an unknown index.
        Broadcast(Runvale::GetPlayerData{GetPlayerData(request.index)});
    });
    SubscribeEvent([this](const PickPlayerDataRequest&) { Broadcast(PickPlayerData{Pick()}); });
    SubscribeEvent(
        [this](const PickRewardCharacterRequest& request) { Broadcast(PickPlayerData{Pick(request.characterIndex)}); });
}

bool PlayerTable::Pickable() const {
    if (!Memory::i()->RewardCharacterIndexList().empty()) return true;
    if (Memory::i()->Gold() < GameSettings::Instance().gachaponPrice) return false;
    return Exists([](const PlayerData& row) { return !row.CheckIsUnlocked(); });
}

const PlayerData* PlayerTable::GetPlayerData(int index) const {
    return Find([&](const PlayerData& row) { return row.index == index; });
}

const PlayerData* PlayerTable::Pick(int index) const {
    const PlayerData* row = GetPlayerData(index);
    if (row) row->Unlock();
    return row;
}

const PlayerData* PlayerTable::Pick() const {
    // At takes a position in the table and Pick a row's own number, so the drawn row is passed on
    // by its index.
    return Pick(At(Rng().Integer(0, Count()))->index);
}

}  // namespace Korvane::Runvale
