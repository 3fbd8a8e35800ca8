/*
 * Listens for broadcast messages and answers them with screens or with further requests.
 * `DoSubscribeEvents` sets up three groups: open requests that bring up a prefab, news from login,
 * cloud and ads, and news from the running game. The news handlers create no screen themselves;
 * they broadcast an open request, which the first group turns into a screen. Login and cloud
 * outcomes meet in `ShowResult`, which shows a phrase and closes the waiting indicator.
 */
#include "ui/UIManager.h"

#include "engine/scene/Services.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Rect.h"
#include "framework/effects/SoundAsset.h"
#include "gameplay/session/Blackboard.h"
#include "messages/AppMessages.h"
#include "ui/menus/MessageScreens.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UIRewardedGold.h"
#include "ui/scoreboards/ScoreCounters.h"
#include "ui/scoreboards/UIGameOverScoreboard.h"
#include "ui/scoreboards/UIStageClearScoreboard.h"
#include "ui/scoreboards/UIStageStartScoreboard.h"
#include "ui/screens/Formats.h"
#include "ui/screens/PlainScreens.h"
#include "ui/shop/UIRewardedCharacter.h"

namespace Korvane::Runvale {

void UIManager::Describe(Fields<UIManager>& fields) {
    // The open handlers dereference their prefabs without a null check, so a screen added to
    // `RouteOpenRequests` belongs in this required group.
    fields.Require("underlayerPrefab", &UIManager::underlayerPrefab)
        .Require("mainMenuPrefab", &UIManager::mainMenuPrefab)
        .Require("stageClearScoreBoardPrefab", &UIManager::stageClearScoreBoardPrefab)
        .Require("stageStartScoreBoardPrefab", &UIManager::stageStartScoreBoardPrefab)
        .Require("gameOverScoreBoardPrefab", &UIManager::gameOverScoreBoardPrefab)
        .Require("preferencesPrefab", &UIManager::preferencesPrefab)
        .Require("buttonBlockerPrefab", &UIManager::buttonBlockerPrefab)
        .Require("rewardedCharacterPrefab", &UIManager::rewardedCharacterPrefab)
        .Require("rewardedGoldPrefab", &UIManager::rewardedGoldPrefab)
        .Require("messageBarPrefab", &UIManager::messageBarPrefab)
        .Require("loginPopupPrefab", &UIManager::loginPopupPrefab)
        .Require("loginFailurePopupPrefab", &UIManager::loginFailurePopupPrefab)
        .Require("asyncOperationIndicatorPrefab", &UIManager::asyncOperationIndicatorPrefab)
        .Require("velmoraMessagePrefab", &UIManager::velmoraMessagePrefab)
        .Require("bestScoreMenuBarPrefab", &UIManager::bestScoreMenuBarPrefab)
        .Require("totalScoreMenuBarPrefab", &UIManager::totalScoreMenuBarPrefab)
        .Require("gachaponShopMenuBarPrefab", &UIManager::gachaponShopMenuBarPrefab)
        .Require("playAdMenuBarPrefab", &UIManager::playAdMenuBarPrefab)
        .Require("restartMenuBarPrefab", &UIManager::restartMenuBarPrefab)
        .Require("stageIndexMenuBarPrefab", &UIManager::stageIndexMenuBarPrefab)
        .Require("stageIndexScoreCounterPrefab", &UIManager::stageIndexScoreCounterPrefab)
        .Require("distanceScoreCounterPrefab", &UIManager::distanceScoreCounterPrefab)
        .Require("followerScoreCounterPrefab", &UIManager::followerScoreCounterPrefab)
        .Require("stageScoreCounterPrefab", &UIManager::stageScoreCounterPrefab);
    // These have defaults or may stay unset. Without a `menuBarEnterSound`, `PlaySlideSound` does
    // nothing.
    fields.Add("onLoginSuccessMessage", &UIManager::onLoginSuccessMessage)
        .Add("onLoginFailMessage", &UIManager::onLoginFailMessage)
        .Add("onCloudSaveSuccessMessage", &UIManager::onCloudSaveSuccessMessage)
        .Add("onCloudSaveFailMessage", &UIManager::onCloudSaveFailMessage)
        .Add("onCloudLoadSuccessMessage", &UIManager::onCloudLoadSuccessMessage)
        .Add("onCloudLoadFailMessage", &UIManager::onCloudLoadFailMessage)
        .Add("menuBarDelay", &UIManager::menuBarDelay)
        .Add("menuBarSpacing", &UIManager::menuBarSpacing)
        .Add("menuBarEnterInterval", &UIManager::menuBarEnterInterval)
        .Add("menuBarEnterDuration", &UIManager::menuBarEnterDuration)
        .Add("menuBarEnterSound", &UIManager::menuBarEnterSound)
        .Add("scoreCounterSpacing", &UIManager::scoreCounterSpacing)
        .Add("scoreCounterEnterInterval", &UIManager::scoreCounterEnterInterval)
        .Add("scoreCounterEnterDuration", &UIManager::scoreCounterEnterDuration)
        .Add("scoreCounterAggregateDelay", &UIManager::scoreCounterAggregateDelay)
        .Add("scoreCounterExitDelay", &UIManager::scoreCounterExitDelay)
        .Add("scoreCounterExitInterval", &UIManager::scoreCounterExitInterval)
        .Add("scoreCounterExitDuration", &UIManager::scoreCounterExitDuration);
}

void UIManager::OnLoaded() {
    // Hands the phrase names to the localization at load time, as they are otherwise first used
    // when a service reports back. The loop runs over a temporary list of copies, so a new phrase
    // field has to be added here too.
    for (const std::string& phrase : {onLoginSuccessMessage, onLoginFailMessage, onCloudSaveSuccessMessage,
                                      onCloudSaveFailMessage, onCloudLoadSuccessMessage, onCloudLoadFailMessage}) {
        WorldState<Localization>().CheckPhrase(phrase);
    }
}

void UIManager::PlaySlideSound() const {
    if (menuBarEnterSound) menuBarEnterSound->Play();
}

template <class TScreen>
void UIManager::OpensFresh(Ref<TScreen> prefab) {
    // The event type comes from the screen's nested `OpenRequest`, so `TScreen` must be complete
    // here, while the header gets by with forward declarations. The returned flag tells a refusal
    // from an opening.
    SubscribeEvent([prefab](const typename TScreen::OpenRequest& request) {
        if (TScreen::IsInitialized()) return false;
        Instantiate(*prefab)->Open(request);
        return true;
    });
}

template <class TScreen>
void UIManager::OpensReused(Ref<TScreen> prefab) {
    // No request is turned down here, so the `Open` of these screens has to cope with a screen
    // that is already up.
    SubscribeEvent([prefab](const typename TScreen::OpenRequest& request) {
        (TScreen::IsInitialized() ? TScreen::i() : Instantiate(*prefab))->Open(request);
    });
}

template <class Record, class Request>
void UIManager::Forward() {
    // The content of the record is dropped; only its arrival counts.
    SubscribeEvent<Record>([this] { Broadcast(Request{}); });
}

template <class Record>
void UIManager::ShowsResult(const std::string& phrase) {
    // The lambda holds its own copy of the phrase, taken when it subscribes. The fields must
    // therefore be filled in before `DoSubscribeEvents` runs, and a later change to them does not
    // show.
    SubscribeEvent<Record>([this, phrase] { ShowResult(phrase); });
}

void UIManager::ShowResult(const std::string& phrase) const {
    Broadcast(MessageBarOpenRequest{Translate(phrase)});
    // Closes the indicator that the start of a login or cloud process opened. Successes and
    // failures both come through here, so neither leaves it open.
    Broadcast(AsyncOperationIndicatorCloseRequest{});
}

void UIManager::DoSubscribeEvents() {
    RouteOpenRequests();
    RouteServiceNews();
    RouteGameNews();
}

void UIManager::RouteOpenRequests() {
    OpensFresh(underlayerPrefab);
    OpensFresh(mainMenuPrefab);
    OpensFresh(stageClearScoreBoardPrefab);
    OpensFresh(stageStartScoreBoardPrefab);
    OpensFresh(gameOverScoreBoardPrefab);
    OpensFresh(preferencesPrefab);
    OpensFresh(buttonBlockerPrefab);
    OpensFresh(rewardedCharacterPrefab);
    OpensFresh(rewardedGoldPrefab);

    // Several events can ask for these in quick succession, such as two cloud results in a row,
    // and the later request must not be lost because the screen is still up.
    OpensReused(messageBarPrefab);
    OpensReused(loginPopupPrefab);
    OpensReused(loginFailurePopupPrefab);
    OpensReused(asyncOperationIndicatorPrefab);
    OpensReused(velmoraMessagePrefab);

    SubscribeEvent(&UIManager::OnRequestMessageDisplay);
}

void UIManager::RouteServiceNews() {
    Forward<LoginProcessStartData, AsyncOperationIndicatorOpenRequest>();
    ShowsResult<LoginData>(onLoginSuccessMessage);
    // A failed login does not use `ShowsResult`, because its handler also opens a popup after the
    // message.
    SubscribeEvent<LoginFailureData>(&UIManager::OnLoginFailure);

    Forward<CloudProcessStartData, AsyncOperationIndicatorOpenRequest>();
    ShowsResult<CloudSaveData>(onCloudSaveSuccessMessage);
    ShowsResult<CloudSaveFailData>(onCloudSaveFailMessage);
    ShowsResult<CloudLoadData>(onCloudLoadSuccessMessage);
    ShowsResult<CloudLoadFailData>(onCloudLoadFailMessage);

    Forward<AdPlayRequest, AsyncOperationIndicatorCloseRequest>();
    // Cancelling and ending are separate records, and both have to close the blocker. With one of
    // them missing, this class would leave it open after that outcome.
    Forward<AdPlayCancelData, ButtonBlockerCloseRequest>();
    Forward<AdPlayEndData, ButtonBlockerCloseRequest>();
    SubscribeEvent(&UIManager::OnAdPlay);
}

void UIManager::RouteGameNews() {
    // A handler without a parameter needs its record named here, since the type cannot be deduced
    // from its signature. Handlers that take the record leave it out.
    SubscribeEvent<SceneLoadData>(&UIManager::OnSceneLoaded);
    SubscribeEvent<StageStartData>(&UIManager::OnStageStart);
    SubscribeEvent(&UIManager::OnAddGold);
    SubscribeEvent(&UIManager::OnStageClearCinematicStart);
    SubscribeEvent<StageClearCinematicFinishData>(&UIManager::OnStageClearCinematicFinish);
    SubscribeEvent(&UIManager::OnGameOverCinematicFinish);
}

void UIManager::OnRequestMessageDisplay(const MessageDisplayRequest& request) const {
    // The flag is false with the bar's own position for plain messages; `OnAddGold` passes true
    // together with a world position.
    Broadcast(MessageBarOpenRequest{request.message, false, UIMessageBar::PlainMessagePosition});
}

void UIManager::OnLoginFailure() const {
    // `ShowResult` closes the waiting indicator before the popup is requested.
    ShowResult(onLoginFailMessage);
    Broadcast(LoginFailurePopupOpenRequest{});
}

void UIManager::OnAdPlay(const AdPlayData& ad) const {
    // Other kinds of ad open no reward screen here.
    if (ad.adPlayType != AdPlayType::Reward_StageBonus) return;
    // The ad record is used only for its type; the amount is read from the blackboard at this
    // moment.
    Broadcast(RewardedGoldOpenRequest{Blackboard::i()->AdRewardValue()});
}

void UIManager::OnSceneLoaded() const {
    // Both screens are of the `OpensFresh` kind, so one that is still alive when a scene loads
    // stays as it is and its request is refused.
    Broadcast(MainMenuOpenRequest{});
    Broadcast(UnderlayerOpenRequest{});
}

void UIManager::OnAddGold(const AddGoldData& gain) const {
    // The sender decides whether a gain is shown. One that is shown appears at the place it names,
    // and an amount of 50 reads "Get 50".
    if (!gain.displayMessage) return;
    Broadcast(MessageBarOpenRequest{FillIn("Get {0}", gain.amount), true, gain.worldPosition});
}

void UIManager::OnStageClearCinematicStart(const StageClearCinematicStartData& cinematic) const {
    const StageClearData& stage = cinematic.stageClearData;
    // The scoreboard is requested as the cinematic starts, with the figures of the stage that the
    // cinematic's record carries.
    Broadcast(StageClearScoreboardOpenRequest{stage.stageIndex, stage.stageDistance, stage.stageFriendCount});
}

void UIManager::OnGameOverCinematicFinish(const GameOverCinematicFinishData& ending) const {
    // Unlike the stage-clear scoreboard, this one waits for the end of its cinematic. Wallpaper,
    // sound and message pass through unchanged, so the sender of the record determines them.
    Broadcast(GameOverScoreboardOpenRequest{ending.wallpaper, ending.sound, ending.message});
}

}  // namespace Korvane::Runvale
