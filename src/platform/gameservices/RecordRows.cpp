/*
 * Lets panel rows show what the local game services have on record. Describe names the fields that
 * a row is authored with, and OnFirstFrame looks up the record once and fires the row's event if
 * there is something to show.
 */
#include "platform/gameservices/RecordRows.h"

#include "engine/scene/Services.h"
#include "platform/gameservices/LocalGameServices.h"

namespace Korvane {

void AchievementRow::Describe(Fields<AchievementRow>& fields) {
    fields.Require("achievementId", &AchievementRow::achievementId)
        .Add("totalSteps", &AchievementRow::totalSteps)
        .Add("onUnlocked", &AchievementRow::onUnlocked);
}

void AchievementRow::OnFirstFrame() {
    LocalGameServices& services = Service<LocalGameServices>();
    // The choice depends on whether totalSteps is set, not on its value: with 10 set, 10 recorded
    // steps unlock the row, and without it the percentage decides.
    const bool unlocked = totalSteps ? services.Steps(achievementId) >= *totalSteps
                                     : services.Progress(achievementId) >= IGameServices::UnlockedPercent;
    if (unlocked) onUnlocked.Invoke();
}

void LeaderboardRow::Describe(Fields<LeaderboardRow>& fields) {
    fields.Require("leaderboardId", &LeaderboardRow::leaderboardId).Add("onScore", &LeaderboardRow::onScore);
}

void LeaderboardRow::OnFirstFrame() {
    // A recorded 0 is still shown; only a missing score, or being signed out, leaves the row as
    // authored.
    if (const std::optional<int> best = Service<LocalGameServices>().BestScore(leaderboardId)) {
        onScore.Invoke(std::to_string(*best));
    }
}

}  // namespace Korvane
