#pragma once

#include "framework/objects/MonoSingleton.h"
#include "messages/AccountMessages.h"
#include "messages/ScreenMessages.h"
#include "messages/ServiceMessages.h"
#include "messages/SessionMessages.h"

namespace Korvane {
class Rect;
class UIAsyncOperationIndicator;
class UIButtonBlocker;
class UIPreferences;
}  // namespace Korvane

namespace Korvane::Runvale {

class UIDistanceScoreCounter;
class UIFollowerScoreCounter;
class UIGameOverScoreboard;
class UILoginFailurePopup;
class UILoginPopup;
class UIMainMenu;
class UIMessageBar;
class UIRewardedCharacter;
class UIRewardedGold;
class UIStageClearScoreboard;
class UIStageIndexScoreCounter;
class UIStageScoreCounter;
class UIStageStartScoreboard;
class UIUnderlayer;
class UIVelmoraMessage;

/// The router: it opens screens on request, and turns the news of the game and its services into screens and messages.
/// It also holds the templates, layout and timing of the menu bars and of the stage-clear scoreboard's rows.
class UIManager : public MonoSingleton<UIManager> {
public:
    static void Describe(Fields<UIManager>& fields);

    /// For a bar or a row that slides in or out.
    void PlaySlideSound() const;

    Ref<Rect> bestScoreMenuBarPrefab;
    Ref<Rect> totalScoreMenuBarPrefab;
    Ref<Rect> gachaponShopMenuBarPrefab;
    Ref<Rect> playAdMenuBarPrefab;
    Ref<Rect> restartMenuBarPrefab;
    Ref<Rect> stageIndexMenuBarPrefab;
    float menuBarDelay = 1;
    float menuBarSpacing = 140;
    float menuBarEnterInterval = 0.25f;
    float menuBarEnterDuration = 0.3f;

    Ref<UIStageIndexScoreCounter> stageIndexScoreCounterPrefab;
    Ref<UIDistanceScoreCounter> distanceScoreCounterPrefab;
    Ref<UIFollowerScoreCounter> followerScoreCounterPrefab;
    Ref<UIStageScoreCounter> stageScoreCounterPrefab;
    float scoreCounterSpacing = 140;
    float scoreCounterEnterInterval = 0.25f;
    float scoreCounterEnterDuration = 0.3f;
    float scoreCounterAggregateDelay = 0.3f;
    float scoreCounterExitDelay = 0;
    float scoreCounterExitInterval = 0.25f;
    float scoreCounterExitDuration = 0.3f;

private:
    void OnLoaded() override;
    void DoSubscribeEvents() override;
    void RouteOpenRequests();
    void RouteServiceNews();
    void RouteGameNews();

    /// Its open request makes a new copy, and is refused while there is one.
    template <class TScreen>
    void OpensFresh(Ref<TScreen> prefab);
    /// Its open request opens the live screen again, or else a new copy.
    template <class TScreen>
    void OpensReused(Ref<TScreen> prefab);
    /// Each `Record` is answered with an empty `Request`.
    template <class Record, class Request>
    void Forward();
    /// Each `Record` is answered with `ShowResult`.
    template <class Record>
    void ShowsResult(const std::string& phrase);
    /// Ends the wait for an outside service with a message.
    void ShowResult(const std::string& phrase) const;

    void OnRequestMessageDisplay(const MessageDisplayRequest& request) const;
    void OnLoginFailure() const;
    void OnAdPlay(const AdPlayData& ad) const;
    void OnSceneLoaded() const;
    // The screens of a stage's start and of the end of its cinematic open on their own requests. The router only
    // acknowledges the news.
    void OnStageStart() const {}
    void OnStageClearCinematicFinish() const {}
    void OnAddGold(const AddGoldData& gain) const;
    void OnStageClearCinematicStart(const StageClearCinematicStartData& cinematic) const;
    void OnGameOverCinematicFinish(const GameOverCinematicFinishData& ending) const;

    Ref<UIUnderlayer> underlayerPrefab;
    Ref<UIMainMenu> mainMenuPrefab;
    Ref<UIStageClearScoreboard> stageClearScoreBoardPrefab;
    Ref<UIStageStartScoreboard> stageStartScoreBoardPrefab;
    Ref<UIGameOverScoreboard> gameOverScoreBoardPrefab;
    Ref<UIPreferences> preferencesPrefab;
    Ref<UIButtonBlocker> buttonBlockerPrefab;
    Ref<UIRewardedCharacter> rewardedCharacterPrefab;
    Ref<UIRewardedGold> rewardedGoldPrefab;
    Ref<UIMessageBar> messageBarPrefab;
    Ref<UILoginPopup> loginPopupPrefab;
    Ref<UILoginFailurePopup> loginFailurePopupPrefab;
    Ref<UIAsyncOperationIndicator> asyncOperationIndicatorPrefab;
    Ref<UIVelmoraMessage> velmoraMessagePrefab;
    const SoundAsset* menuBarEnterSound = nullptr;

    // Names of phrases
    std::string onLoginSuccessMessage;
    std::string onLoginFailMessage;
    std::string onCloudSaveSuccessMessage;
    std::string onCloudSaveFailMessage;
    std::string onCloudLoadSuccessMessage;
    std::string onCloudLoadFailMessage;
};

}  // namespace Korvane::Runvale
