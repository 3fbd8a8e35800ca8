#pragma once

#include <vector>

#include "framework/stores/AbstractBlackboard.h"
#include "messages/Forward.h"

namespace Korvane::Runvale {

/// What several components share about the running session. It outlasts scene loads and is never saved.
class Blackboard : public AbstractBlackboard<Blackboard> {
public:
    // Restarts and game overs left before the next interstitial ad.
    int FreeGameRestartCount() { return ReadInteger(SaveKey_FreeGameRestartCount, 0); }
    void SetFreeGameRestartCount(int value) { WriteInteger(SaveKey_FreeGameRestartCount, value); }
    int FreeGameOverCount() { return ReadInteger(SaveKey_FreeGameOverCount, 0); }
    void SetFreeGameOverCount(int value) { WriteInteger(SaveKey_FreeGameOverCount, value); }

    // The stage whose patterns are being laid, which runs ahead of the one that the player is in.
    int PatternIndex() { return ReadInteger(SaveKey_PatternIndex, 1); }
    void SetPatternIndex(int value) { WriteInteger(SaveKey_PatternIndex, value); }
    int StageIndex() { return ReadInteger(SaveKey_StageIndex, 1); }
    void SetStageIndex(int value) { WriteInteger(SaveKey_StageIndex, value); }

    // Of the current stage.
    int StageFriendCount() { return ReadInteger(SaveKey_StageFriendCount, 0); }
    void SetStageFriendCount(int value) { WriteInteger(SaveKey_StageFriendCount, value); }
    int StageScore() { return ReadInteger(SaveKey_StageScore, 0); }
    void SetStageScore(int value) { WriteInteger(SaveKey_StageScore, value); }
    int StageDistanceCount() { return ReadInteger(SaveKey_StageDistanceCount, 0); }
    void SetStageDistanceCount(int value) { WriteInteger(SaveKey_StageDistanceCount, value); }
    int StageGold() { return ReadInteger(SaveKey_StageGold, 0); }
    void SetStageGold(int value) { WriteInteger(SaveKey_StageGold, value); }

    // Of the whole run.
    int SessionFriendCount() { return ReadInteger(SaveKey_SessionFriendCount, 0); }
    void SetSessionFriendCount(int value) { WriteInteger(SaveKey_SessionFriendCount, value); }
    int SessionScore() { return ReadInteger(SaveKey_SessionScore, 0); }
    void SetSessionScore(int value) { WriteInteger(SaveKey_SessionScore, value); }
    int SessionDistanceCount() { return ReadInteger(SaveKey_SessionDistanceCount, 0); }
    void SetSessionDistanceCount(int value) { WriteInteger(SaveKey_SessionDistanceCount, value); }
    int SessionGold() { return ReadInteger(SaveKey_SessionGold, 0); }
    void SetSessionGold(int value) { WriteInteger(SaveKey_SessionGold, value); }

    // The score on display, which a stage-clear tally counts up to the real one.
    int TempSessionScore() { return ReadInteger(SaveKey_TempSessionScore, 0); }
    void SetTempSessionScore(int value) { WriteInteger(SaveKey_TempSessionScore, value); }

    /// The gold that a rewarded ad would add to this run's.
    int AdRewardValue() { return RoundToInt(rewardAdValueData * static_cast<float>(SessionGold())); }
    /// The row of the selected character; null when the save file names one that the roster does not have.
    const Runvale::PlayerData* PlayerData() const;

    float rewardAdValueData = 0;  ///< The factor of that bonus.
    bool gameStarted = false;
    bool isNewRecord = false;
    int rank = 0;  ///< On the leaderboard: 0 while it is unknown, negative when there is none.
    Ref<Player> activePlayer;
    const Runvale::PlayerData* recentPickCharacterData = nullptr;  ///< What the last draw handed out.
    std::vector<Ref<Follower>> followerList;                       ///< The player's line, front to back.

private:
    static constexpr std::string_view SaveKey_FreeGameRestartCount = "FreeGameRestartCount";
    static constexpr std::string_view SaveKey_FreeGameOverCount = "FreeGameOverCount";
    static constexpr std::string_view SaveKey_PatternIndex = "PatternIndex";
    static constexpr std::string_view SaveKey_StageIndex = "StageIndex";
    static constexpr std::string_view SaveKey_StageFriendCount = "StageFriendCount";
    static constexpr std::string_view SaveKey_StageScore = "StageScore";
    static constexpr std::string_view SaveKey_StageDistanceCount = "StageDistanceCount";
    static constexpr std::string_view SaveKey_StageGold = "StageGold";
    static constexpr std::string_view SaveKey_SessionFriendCount = "SessionFriendCount";
    static constexpr std::string_view SaveKey_SessionScore = "SessionScore";
    static constexpr std::string_view SaveKey_SessionDistanceCount = "SessionDistanceCount";
    static constexpr std::string_view SaveKey_SessionGold = "SessionGold";
    static constexpr std::string_view SaveKey_TempSessionScore = "TempSessionScore";
};

}  // namespace Korvane::Runvale
