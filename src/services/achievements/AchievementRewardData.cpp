/*
 * Binds field names to the members of the achievement rows. `InternalAchievementRewardData` adds
 * no members and has no description of its own here.
 */
#include "services/achievements/AchievementRewardData.h"

namespace Korvane {

void AchievementRewardData::Describe(Fields<AchievementRewardData>& fields) {
    fields.Add("type", &AchievementRewardData::type)
        .Add("value", &AchievementRewardData::value)
        .Add("rewardAction", &AchievementRewardData::rewardAction);
}

void PlatformAchievementRewardData::Describe(Fields<PlatformAchievementRewardData>& fields) {
    // Brings in `type`, `value` and `rewardAction`, so a platform row has those three besides its
    // own four. A new field in the base needs no change here.
    fields.Inherit<AchievementRewardData>()
        .Add("platform", &PlatformAchievementRewardData::platform)
        .Require("achievementKey", &PlatformAchievementRewardData::achievementKey)
        .Add("isIncrementAchievement", &PlatformAchievementRewardData::isIncrementAchievement)
        .Add("step", &PlatformAchievementRewardData::step);
}

}  // namespace Korvane
