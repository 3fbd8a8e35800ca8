#pragma once

#include "framework/objects/MonoSingleton.h"
#include "messages/AccountMessages.h"

namespace Korvane::Runvale {

/// Turns new best scores and play counts into leaderboard posts, achievements and rewards, each once for a save file.
class AchievementRouter : public MonoSingleton<AchievementRouter> {
public:
    static void Describe(Fields<AchievementRouter>& fields);

private:
    void DoSubscribeEvents() override;

    bool OnSetScoreRecord(const SetScoreRecordData& data) const;
    void OnSetPlayCount(const SetPlayCountData& data) const;

    std::string leaderboardID;
};

}  // namespace Korvane::Runvale
