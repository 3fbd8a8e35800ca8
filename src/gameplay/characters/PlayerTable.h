#pragma once

#include "framework/tables/DataTableSingleton.h"
#include "gameplay/characters/PlayerData.h"

namespace Korvane::Runvale {

/// The roster. It answers the account's questions and makes the capsule machine's picks.
class PlayerTable : public DataTableSingleton<PlayerTable, PlayerData> {
public:
    /// Whether a draw is worth offering: a reward character waits, or the gold covers one and somebody is still locked.
    bool Pickable() const;

    /// Null when no row has that index.
    const PlayerData* GetPlayerData(int index) const;
    /// Unlocks that character and returns its row, if it has one.
    const PlayerData* Pick(int index) const;
    /// The same for a random one, which may be owned already.
    const PlayerData* Pick() const;

private:
    void OnLoaded() override;
    void DoSubscribeEvents() override;
};

}  // namespace Korvane::Runvale
