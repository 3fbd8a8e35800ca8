#pragma once

#include "framework/actions/UIAction.h"
#include "messages/ServiceMessages.h"

namespace Korvane {

enum class AchievementType { Score, PlayCount };

/// A threshold and its reward. The save file knows it by its name, so renaming a row grants it again.
class AchievementRewardData : public Asset {
public:
    static void Describe(Fields<AchievementRewardData>& fields);

    AchievementType type = AchievementType::Score;  ///< Descriptive: what counts is the table that the row is in.
    int value = 0;
    std::vector<const UIAction*> rewardAction;
};

/// Rewarded in the game only.
class InternalAchievementRewardData : public AchievementRewardData {};

/// Also an achievement at a sign-in platform.
class PlatformAchievementRewardData : public AchievementRewardData {
public:
    static void Describe(Fields<PlatformAchievementRewardData>& fields);

    Platform platform = Platform::None;
    std::string achievementKey;
    bool isIncrementAchievement = false;  ///< Advanced by `step` instead of unlocked outright.
    int step = 0;
};

}  // namespace Korvane
