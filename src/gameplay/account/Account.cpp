#include "gameplay/account/Account.h"

#include <algorithm>

#include "engine/scene/Services.h"
#include "framework/settings/GameSettings.h"
#include "gameplay/account/LevelTable.h"
#include "gameplay/account/Memory.h"
#include "gameplay/characters/PlayerData.h"
#include "gameplay/session/Blackboard.h"
#include "messages/AppMessages.h"
#include "messages/ScreenMessages.h"
#include "messages/SessionMessages.h"
#include "platform/device/IDevice.h"

namespace Korvane::Runvale {
namespace {

Memory& Saved() {
    return *Memory::i();
}

}  // namespace

void ACCOUNT::DoSubscribeEvents() {
    SubscribeEvent<AppStartRequest>(&ACCOUNT::OnRequestAppStart);
    SubscribeEvent(&ACCOUNT::OnLogin);
    SubscribeEvent<LogoutData>(&ACCOUNT::OnLogout);
    SubscribeEvent(&ACCOUNT::OnGetPlayerData);
    SubscribeEvent(&ACCOUNT::OnPickPlayerData);
    SubscribeEvent(&ACCOUNT::OnRequestCharacterSelect);
    SubscribeEvent(&ACCOUNT::OnRequestCharacterGachapon);
    SubscribeEvent(&ACCOUNT::OnRequestSetDistanceRecord);
    SubscribeEvent(&ACCOUNT::OnRequestSetScoreRecord);
    SubscribeEvent(&ACCOUNT::OnRequestSetFriendRecord);
    SubscribeEvent(&ACCOUNT::OnRequestAddExp);
    SubscribeEvent(&ACCOUNT::OnRequestAddGold);
    SubscribeEvent(&ACCOUNT::OnRequestAddPlayCount);
    SubscribeEvent(&ACCOUNT::OnRequestConsumeGold);
    SubscribeEvent<AdPlayCancelData>(&ACCOUNT::OnAdPlayEnd);
    SubscribeEvent<AdPlayEndData>(&ACCOUNT::OnAdPlayEnd);
    SubscribeEvent(&ACCOUNT::OnRequestAddRewardCharacter);
    SubscribeEvent(&ACCOUNT::OnLeaderboardScoreLoaded);
}

void ACCOUNT::OnRequestAppStart() {
    ResetFreeGameRestartCount();
    ResetFreeGameOverCount();
    const Platform last = Memory::LastLoginPlatform();
    if (last == Platform::None || last == Platform::Guest) {
        Broadcast(LoginPopupOpenRequest{});
    } else {
        Broadcast(LoginRequest{last});
    }
}

void ACCOUNT::OnLogout() {
    PlayAs(Platform::Guest, Service<IDevice>().UniqueIdentifier());
}

void ACCOUNT::PlayAs(Platform platform, const std::string& identity) {
    Memory::SetLastLoginPlatform(platform);
    Broadcast(SaveFileChangeRequest{identity});
    Broadcast(GameSceneLoadRequest{});
}

void ACCOUNT::OnRequestCharacterSelect(const CharacterSelectRequest& request) {
    Broadcast(GetPlayerDataRequest{request.characterIndex});
}

bool ACCOUNT::OnGetPlayerData(const GetPlayerData& answer) {
    if (!answer.playerData) return false;
    Saved().SetPlayerIndex(answer.playerData->index);
    Broadcast(GameRestartRequest{});
    return true;
}

void ACCOUNT::OnRequestCharacterGachapon(const CharacterGachaponRequest& request) {
    if (const std::vector<int> waiting = Saved().RewardCharacterIndexList(); !waiting.empty()) {
        Saved().SetRewardCharacterIndexList({waiting.begin() + 1, waiting.end()});
        Broadcast(PickRewardCharacterRequest{waiting.front()});
        return;
    }
    if (request.consume) Saved().SetGold(std::max(0, Saved().Gold() - GameSettings::Instance().gachaponPrice));
    Broadcast(PickPlayerDataRequest{});
}

bool ACCOUNT::OnPickPlayerData(const PickPlayerData& pick) {
    if (!pick.playerData) return false;
    Blackboard::i()->recentPickCharacterData = pick.playerData;
    Saved().SetPlayerIndex(pick.playerData->index);
    return true;
}

void ACCOUNT::OnRequestAddRewardCharacter(const AddRewardCharacterRequest& request) {
    if (!request.playerData) return;
    std::vector<int> waiting = Saved().RewardCharacterIndexList();
    waiting.push_back(request.playerData->index);
    Saved().SetRewardCharacterIndexList(std::move(waiting));
}

void ACCOUNT::OnRequestAddExp(const AddExpRequest& request) {
    Saved().SetExp(Saved().Exp() + request.amount);
    Broadcast(AddExpData{request.amount});

    const LevelData* row = &LevelTable::i()->FindLevelData(Saved().Level());
    while (Saved().Exp() >= row->requireExpToLevelUp) {
        const int level = Saved().Level() + 1;
        Saved().SetExp(Saved().Exp() - row->requireExpToLevelUp);
        Saved().SetLevel(level);
        row = &LevelTable::i()->FindLevelData(level);
        Broadcast(LevelUpData{level});
        for (const UIAction* action : row->levelUpAction) action->Execute();
    }
}

void ACCOUNT::OnRequestAddGold(const AddGoldRequest& request) {
    Saved().SetGold(Saved().Gold() + request.amount);
    Broadcast(AddGoldData{request.amount, request.displayMessage, request.worldPosition});
}

void ACCOUNT::OnRequestConsumeGold(const ConsumeGoldRequest& request) {
    Saved().SetGold(Saved().Gold() - request.amount);
    Broadcast(ConsumeGoldData{request.amount});
}

void ACCOUNT::OnRequestAddPlayCount(const AddPlayCountRequest& request) {
    Saved().SetPlayCount(Saved().PlayCount() + request.amount);
    Broadcast(SetPlayCountData{Saved().PlayCount()});
}

void ACCOUNT::OnRequestSetDistanceRecord(const SetDistanceRecordRequest& request) {
    if (request.value <= Saved().DistanceCountRecord()) return;
    Saved().SetDistanceCountRecord(request.value);
    Broadcast(SetDistanceRecordData{request.value});
}

void ACCOUNT::OnRequestSetScoreRecord(const SetScoreRecordRequest& request) {
    const bool isNewRecord = request.value > Saved().ScoreRecord();
    Blackboard::i()->isNewRecord = isNewRecord;
    if (!isNewRecord) return;
    Saved().SetScoreRecord(request.value);
    Broadcast(SetScoreRecordData{request.value});
}

void ACCOUNT::OnRequestSetFriendRecord(const SetFriendRecordRequest& request) {
    if (request.value <= Saved().FriendRecord()) return;
    Saved().SetFriendRecord(request.value);
    Broadcast(SetFriendRecordData{request.value});
}

void ACCOUNT::OnLeaderboardScoreLoaded(const LeaderboardRankData& data) {
    Blackboard::i()->rank = data.rank;
}

void ACCOUNT::OnAdPlayEnd() {
    ResetFreeGameRestartCount();
    ResetFreeGameOverCount();
}

void ACCOUNT::ResetFreeGameRestartCount() {
    Blackboard::i()->SetFreeGameRestartCount(GameSettings::Instance().freeGameRestartCount);
}

void ACCOUNT::ResetFreeGameOverCount() {
    Blackboard::i()->SetFreeGameOverCount(GameSettings::Instance().freeGameOverCount);
}

}  // namespace Korvane::Runvale
