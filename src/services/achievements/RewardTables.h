/*
 * Holds the reward rows in singletons, one class for each kind of count, which `AchievementRouter`
 * reads.
 */
#pragma once

#include "framework/objects/MonoSingleton.h"
#include "services/achievements/AchievementRewardData.h"

namespace Korvane::Runvale {

// `TTable` is the derived class itself, handed on to `MonoSingleton` so that each table is a
// singleton of its own type.
template <class TTable, class TRow>
class RewardTable : public MonoSingleton<TTable> {
public:
    static void Describe(Fields<RewardTable>& fields) { fields.Add("rewardDataList", &RewardTable::rewardDataList); }

    const std::vector<const TRow*>& RewardDataList() const { return rewardDataList; }

private:
    std::vector<const TRow*> rewardDataList;
};

// The row type keeps the two apart: play counts cannot hold platform rows.
class PlayCountRewardTable : public RewardTable<PlayCountRewardTable, InternalAchievementRewardData> {};
class ScoreRewardTable : public RewardTable<ScoreRewardTable, PlatformAchievementRewardData> {};

}  // namespace Korvane::Runvale
