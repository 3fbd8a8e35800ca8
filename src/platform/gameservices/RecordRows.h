#pragma once

#include "engine/assets/Event.h"
#include "engine/scene/Component.h"

// The rows of the local game services' panels. Each is authored for the player who has nothing yet, and looks up what
// is on record when its panel opens.
namespace Korvane {

class AchievementRow : public Component {
public:
    static void Describe(Fields<AchievementRow>& fields);

    const std::string& AchievementId() const { return achievementId; }

private:
    void OnFirstFrame() override;

    std::string achievementId;
    std::optional<int> totalSteps;  ///< For an incremental achievement.
    Event<> onUnlocked;
};

class LeaderboardRow : public Component {
public:
    static void Describe(Fields<LeaderboardRow>& fields);

private:
    void OnFirstFrame() override;

    std::string leaderboardId;
    Event<std::string> onScore;
};

}  // namespace Korvane
