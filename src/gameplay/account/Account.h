#pragma once

#include "framework/objects/MonoSingleton.h"
#include "messages/AccountMessages.h"
#include "messages/ServiceMessages.h"

namespace Korvane::Runvale {

class AbstractAccount : public MonoSingleton<AbstractAccount> {};

/// Keeps the player's lasting progress up to date. It holds nothing itself: all goes to the save store or the
/// blackboard, and it reports what has changed with records of its own.
class ACCOUNT : public AbstractAccount {
private:
    void DoSubscribeEvents() override;

    // Who is playing
    void OnRequestAppStart();
    void OnLogin(const LoginData& login) { PlayAs(login.platform, login.id); }
    void OnLogout();
    void PlayAs(Platform platform, const std::string& identity);

    // Characters
    void OnRequestCharacterSelect(const CharacterSelectRequest& request);
    bool OnGetPlayerData(const GetPlayerData& answer);
    void OnRequestCharacterGachapon(const CharacterGachaponRequest& request);
    bool OnPickPlayerData(const PickPlayerData& pick);
    void OnRequestAddRewardCharacter(const AddRewardCharacterRequest& request);

    // Progress
    void OnRequestAddExp(const AddExpRequest& request);
    void OnRequestAddGold(const AddGoldRequest& request);
    void OnRequestConsumeGold(const ConsumeGoldRequest& request);
    void OnRequestAddPlayCount(const AddPlayCountRequest& request);
    void OnRequestSetDistanceRecord(const SetDistanceRecordRequest& request);
    void OnRequestSetScoreRecord(const SetScoreRecordRequest& request);
    void OnRequestSetFriendRecord(const SetFriendRecordRequest& request);
    void OnLeaderboardScoreLoaded(const LeaderboardRankData& data);

    // The restarts and game overs that are free of interstitial ads
    void OnAdPlayEnd();
    static void ResetFreeGameRestartCount();
    static void ResetFreeGameOverCount();
};

}  // namespace Korvane::Runvale
