/*
 * Compares each reported score or play count with the rows of a reward table and grants those that
 * are due. The mark in `Memory` that a row was granted is what keeps it from being granted twice.
 * Scores also go to the leaderboard and need a login, while play counts stay within the game.
 */
#include "services/achievements/AchievementRouter.h"

#include <fmt/core.h>

#include "gameplay/account/Memory.h"
#include "services/achievements/RewardTables.h"
#include "services/gameservices/PlatformManager.h"

namespace Korvane::Runvale {

namespace {

// A row named `Score100` is marked under `Achievement_Score100`, with 1 for granted; a missing
// mark reads as 0.
constexpr std::string_view SaveKeyFormat_Achievement = "Achievement_{0}";

bool GetAchievementStatus(const AchievementRewardData& row) {
    return Memory::i()->ReadInteger(fmt::format(SaveKeyFormat_Achievement, row.Name()), 0) != 0;
}

void SetAchievementStatus(const AchievementRewardData& row, bool granted) {
    Memory::i()->WriteInteger(fmt::format(SaveKeyFormat_Achievement, row.Name()), granted ? 1 : 0);
}

bool IsDue(const AchievementRewardData& row, int reached) {
    // Reaching is enough, and thresholds may be skipped: a jump from 50 to 250 makes rows at 100
    // and 200 both due in one pass.
    return reached >= row.value && !GetAchievementStatus(row);
}

void Grant(const AchievementRewardData& row) {
    // The mark comes before the actions, so an action that leads to another record finds this row
    // already granted.
    SetAchievementStatus(row, true);
    for (const UIAction* action : row.rewardAction) action->Execute();
}

}  // namespace

void AchievementRouter::Describe(Fields<AchievementRouter>& fields) {
    fields.Require("leaderboardID", &AchievementRouter::leaderboardID);
}

void AchievementRouter::DoSubscribeEvents() {
    SubscribeEvent(&AchievementRouter::OnSetScoreRecord);
    SubscribeEvent(&AchievementRouter::OnSetPlayCount);
}

bool AchievementRouter::OnSetScoreRecord(const SetScoreRecordData& data) const {
    if (!PlatformManager::LoginCheck()) {
        // Answers with an empty rank when nobody is signed in. No row is marked, so a later record
        // that is high enough can still grant them.
        Broadcast(LeaderboardRankData{});
        return false;
    }
    Broadcast(ReportLeaderboardScoreRequest{leaderboardID, data.value});
    for (const PlatformAchievementRewardData* row : ScoreRewardTable::i()->RewardDataList()) {
        if (!IsDue(*row, data.value)) continue;
        Broadcast(PlatformAchievementRequest{row});
        Grant(*row);
    }
    return true;
}

void AchievementRouter::OnSetPlayCount(const SetPlayCountData& data) const {
    for (const InternalAchievementRewardData* row : PlayCountRewardTable::i()->RewardDataList()) {
        if (IsDue(*row, data.value)) Grant(*row);
    }
}

}  // namespace Korvane::Runvale
