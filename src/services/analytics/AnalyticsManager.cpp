/*
 * Turns game, ad and achievement records into analytics events by subscribing one small handler
 * for each record type. A handler picks the event name and parameters, and the inherited LogEvent
 * passes them to the back ends. Nothing is stored or counted here, so an event carries just what
 * its record holds.
 */
#include "services/analytics/AnalyticsManager.h"

#include "gameplay/characters/PlayerData.h"
#include "messages/AccountMessages.h"
#include "messages/ScreenMessages.h"
#include "messages/SessionMessages.h"
#include "services/achievements/AchievementRewardData.h"

namespace Korvane::Runvale {

namespace {

// Event and parameter names are what the analytics service receives, so changing a text starts a
// new series there instead of continuing the old one.
constexpr char EventName_CharacterSelect[] = "CharacterSelect";
constexpr char EventName_PickPlayer[] = "CharacterPick";
constexpr char EventName_GameStart[] = "GameStart";
constexpr char EventName_StageStart[] = "StageStart";
constexpr char EventName_StageClear[] = "StageClear";
constexpr char EventName_GameOver[] = "GameOver";
constexpr char EventName_AdStart[] = "AdsStart";
constexpr char EventName_AdEnd[] = "AdsEnd";
constexpr char EventName_AdReward[] = "AdsReward";
constexpr char EventName_Achievement[] = "Achievement";

constexpr char ParamName_CharacterIndex[] = "CharacterIndex";
constexpr char ParamName_StageIndex[] = "StageIndex";
constexpr char ParamName_Distance[] = "Distance";
constexpr char ParamName_Score[] = "Score";
constexpr char ParamName_Amount[] = "Amount";
constexpr char ParamName_FriendsCount[] = "FriendsCount";
constexpr char ParamName_AchievementName[] = "AchievementName";

}  // namespace

// Each handler's parameter type selects the record it listens to, so no type needs to be named at
// the subscription.
void AnalyticsManager::DoSubscribeEvents() {
    SubscribeEvent([this](const CharacterSelectData& data) {
        LogEvent(EventName_CharacterSelect, ParamName_CharacterIndex, data.characterIndex);
    });
    SubscribeEvent([this](const PickPlayerData& data) {
        // A pick without player data logs nothing, as there is no index to send.
        if (data.playerData) LogEvent(EventName_PickPlayer, ParamName_CharacterIndex, data.playerData->index);
    });
    SubscribeEvent([this](const GameStartData&) { LogEvent(EventName_GameStart); });
    SubscribeEvent(
        [this](const StageStartData& data) { LogEvent(EventName_StageStart, ParamName_StageIndex, data.stageIndex); });
    SubscribeEvent([this](const StageClearData& data) {
        // Several parameters have to travel as one EventParameters list, because the back ends'
        // other overloads take at most a single name and value.
        LogEvent(EventName_StageClear, EventParameters{{ParamName_StageIndex, data.stageIndex},
                                                       {ParamName_FriendsCount, data.stageFriendCount},
                                                       {ParamName_Score, data.stageScore},
                                                       {ParamName_Distance, data.stageDistance}});
    });
    SubscribeEvent([this](const GameOverData& data) {
        LogEvent(EventName_GameOver,
                 EventParameters{{ParamName_Distance, data.distance}, {ParamName_Score, data.score}});
    });
    SubscribeEvent([this](const AdPlayStartData&) { LogEvent(EventName_AdStart); });
    SubscribeEvent([this](const AdPlayEndData&) { LogEvent(EventName_AdEnd); });
    // Logged when the request to open the rewarded gold is sent, with the amount it asks for.
    SubscribeEvent([this](const RewardedGoldOpenRequest& request) {
        LogEvent(EventName_AdReward, ParamName_Amount, request.amount);
    });
    SubscribeEvent([this](const PlatformAchievementRequest& request) {
        LogEvent(EventName_Achievement, ParamName_AchievementName, request.data->Name());
    });
}

}  // namespace Korvane::Runvale
