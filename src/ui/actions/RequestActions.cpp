/*
 * Turns a trigger that is set up in an asset into a broadcast request, or in one case into a new
 * copy of a prefab. Requests without arguments derive from RequestAction and name only their
 * message type. Those with arguments derive from UIAction, list any settings in Describe and build
 * the message in Execute. Execute is const and the actions keep no record of earlier runs, so the
 * same one can run repeatedly. The classes are visible only in this source file, which is why the
 * function that registers them stands at its end.
 */
#include "ui/actions/RequestActions.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/widgets/Sprite.h"
#include "framework/actions/UIAction.h"
#include "framework/effects/SoundAsset.h"
#include "gameplay/characters/PlayerData.h"
#include "messages/AccountMessages.h"
#include "messages/AppMessages.h"
#include "messages/ScreenMessages.h"
#include "messages/ServiceMessages.h"
#include "messages/SessionMessages.h"

namespace Korvane {

// The message type is all that sets these one-line classes apart. A request that must carry a
// value from an asset needs a UIAction subclass with its own Describe, like RequestAdPlay.
class RequestButtonBlockerOpen : public RequestAction<ButtonBlockerOpenRequest> {};
class RequestButtonBlockerClose : public RequestAction<ButtonBlockerCloseRequest> {};

class RequestAdPlay : public UIAction {
public:
    static void Describe(Fields<RequestAdPlay>& fields) {
        fields.Inherit<UIAction>().Add("adPlayType", &RequestAdPlay::adPlayType);
    }
    void Execute() const override { Broadcast(AdPlayRequest{adPlayType}); }

private:
    // An asset that leaves adPlayType out sends this value.
    AdPlayType adPlayType = AdPlayType::Interstitial_Play;
};

namespace Runvale {

class RequestGamePause : public RequestAction<GamePauseRequest> {};
class RequestGameRestart : public RequestAction<GameRestartRequest> {};
class RequestGameResume : public RequestAction<GameResumeRequest> {};
class RequestGameStart : public RequestAction<GameStartRequest> {};
class RequestLogout : public RequestAction<LogoutRequest> {};
class RequestViewAchievement : public RequestAction<ViewAchievementRequest> {};
class RequestViewLeaderboard : public RequestAction<ViewLeaderboardRequest> {};
class RequestGachaponShopOpen : public RequestAction<GachaponShopOpenRequest> {};
class RequestGachaponShopClose : public RequestAction<GachaponShopCloseRequest> {};
// Only the closing half is a plain RequestAction; the opening request carries a wallpaper, a sound
// and a message, and is built further down.
class RequestGameOverScoreboardClose : public RequestAction<GameOverScoreboardCloseRequest> {};
class RequestLoginPopupOpen : public RequestAction<LoginPopupOpenRequest> {};
class RequestLoginPopupClose : public RequestAction<LoginPopupCloseRequest> {};
class RequestMainMenuOpen : public RequestAction<MainMenuOpenRequest> {};
class RequestMainMenuClose : public RequestAction<MainMenuCloseRequest> {};
class RequestPreferencesOpen : public RequestAction<PreferencesOpenRequest> {};
class RequestPreferencesClose : public RequestAction<PreferencesCloseRequest> {};
class RequestRosterOpen : public RequestAction<RosterOpenRequest> {};
class RequestRosterClose : public RequestAction<RosterCloseRequest> {};
// The opening counterpart is further down too, because it fills in two score factors.
class RequestStageClearScoreboardClose : public RequestAction<StageClearScoreboardCloseRequest> {};
class RequestStageStartScoreboardOpen : public RequestAction<StageStartScoreboardOpenRequest> {};
class RequestStageStartScoreboardClose : public RequestAction<StageStartScoreboardCloseRequest> {};
class RequestUnderlayerOpen : public RequestAction<UnderlayerOpenRequest> {};
class RequestUnderlayerClose : public RequestAction<UnderlayerCloseRequest> {};

// Names no target language: only isToggle is set, so the choice of the next one is left to whoever
// handles the request. Execute is private here and in the next classes, yet still callable,
// because callers go through UIAction and access is checked against that base.
class RequestLanguageChange : public UIAction {
    void Execute() const override { Broadcast(LanguageChangeRequest{.isToggle = true}); }
};

// Fits RequestToggleAction: with this as onTrueAction and RequestSoundOff as onFalseAction, the
// message carries the state of the toggle.
class RequestSoundOn : public UIAction {
    void Execute() const override { Broadcast(SoundToggleRequest{true}); }
};

class RequestSoundOff : public UIAction {
    void Execute() const override { Broadcast(SoundToggleRequest{false}); }
};

class RequestStageClearScoreboardOpen : public UIAction {
    void Execute() const override {
        // No field exposes the factors to an asset, so a request sent from here carries 0 for
        // both.
        Broadcast(StageClearScoreboardOpenRequest{.stageDistanceScoreFactor = 0, .stageFollowerScoreFactor = 0});
    }
};

class RequestAddGold : public UIAction {
public:
    static void Describe(Fields<RequestAddGold>& fields) {
        fields.Inherit<UIAction>().Add("amount", &RequestAddGold::amount);
    }
    void Execute() const override { Broadcast(AddGoldRequest(amount)); }

private:
    // Sent as it stands, without a check of sign or size: left at the default, the action
    // broadcasts a request for 0 gold.
    int amount = 0;
};

class RequestAddRewardCharacter : public UIAction {
public:
    static void Describe(Fields<RequestAddRewardCharacter>& fields) {
        // Required, unlike the amount of gold, because there is no meaningful default character.
        // Execute passes the pointer on without testing it.
        fields.Inherit<UIAction>().Require("playerData", &RequestAddRewardCharacter::playerData);
    }
    void Execute() const override { Broadcast(AddRewardCharacterRequest{playerData}); }

private:
    const PlayerData* playerData = nullptr;
};

class RequestCharacterGachapon : public UIAction {
public:
    static void Describe(Fields<RequestCharacterGachapon>& fields) {
        fields.Inherit<UIAction>().Add("consume", &RequestCharacterGachapon::consume);
    }
    void Execute() const override { Broadcast(CharacterGachaponRequest{consume}); }

private:
    // Stays true unless the asset says otherwise, so an action that is to send false must state
    // it.
    bool consume = true;
};

class RequestCharacterSelect : public UIAction {
public:
    static void Describe(Fields<RequestCharacterSelect>& fields) {
        fields.Inherit<UIAction>().Add("characterIndex", &RequestCharacterSelect::characterIndex);
    }
    void Execute() const override { Broadcast(CharacterSelectRequest{characterIndex}); }

private:
    // An unset index goes out as 0. No range check happens here, so the asset has to name an index
    // that exists.
    int characterIndex = 0;
};

class RequestGameOverScoreboardOpen : public UIAction {
public:
    // All three are optional. What the asset leaves out is sent as a null pointer or an empty
    // string, so a handler of this request has to allow for both.
    static void Describe(Fields<RequestGameOverScoreboardOpen>& fields) {
        fields.Inherit<UIAction>()
            .Add("wallpaper", &RequestGameOverScoreboardOpen::wallpaper)
            .Add("sound", &RequestGameOverScoreboardOpen::sound)
            .Add("message", &RequestGameOverScoreboardOpen::message);
    }
    void Execute() const override { Broadcast(GameOverScoreboardOpenRequest{wallpaper, sound, message}); }

private:
    const Sprite* wallpaper = nullptr;
    const SoundAsset* sound = nullptr;
    std::string message;
};

class RequestLogin : public UIAction {
public:
    static void Describe(Fields<RequestLogin>& fields) {
        fields.Inherit<UIAction>().Add("platform", &RequestLogin::platform);
    }
    void Execute() const override { Broadcast(LoginRequest{platform}); }

private:
    // Sent unchanged when the asset names no platform.
    Platform platform = Platform::None;
};

/// Each copy of the template starts its playlist.
class RequestPlaylistStart : public UIAction {
public:
    static void Describe(Fields<RequestPlaylistStart>& fields) {
        // Required because Execute dereferences the prefab without a test.
        fields.Inherit<UIAction>().Require("playlistPrefab", &RequestPlaylistStart::playlistPrefab);
    }
    // Broadcasts nothing, unlike the other actions here. The new object is not kept, so this
    // action can neither stop a playlist nor notice one from an earlier run: two runs leave two
    // copies.
    void Execute() const override { Instantiate(*playlistPrefab); }

private:
    Ref<SceneObject> playlistPrefab;
};

// Defining an action above is not enough; it must also appear in one of these lists. The first
// holds the RequestAction classes and RequestAdPlay, the second the other classes that derive from
// UIAction directly.
void RegisterRequestActions(TypeRegistry& types) {
    types.Add<RequestButtonBlockerOpen, RequestButtonBlockerClose, RequestAdPlay, RequestGamePause, RequestGameRestart,
              RequestGameResume, RequestGameStart, RequestLogout, RequestViewAchievement, RequestViewLeaderboard,
              RequestGachaponShopOpen, RequestGachaponShopClose, RequestGameOverScoreboardClose, RequestLoginPopupOpen,
              RequestLoginPopupClose, RequestMainMenuOpen, RequestMainMenuClose, RequestPreferencesOpen,
              RequestPreferencesClose, RequestRosterOpen, RequestRosterClose, RequestStageClearScoreboardClose,
              RequestStageStartScoreboardOpen, RequestStageStartScoreboardClose, RequestUnderlayerOpen,
              RequestUnderlayerClose>();
    types.Add<RequestLanguageChange, RequestSoundOn, RequestSoundOff, RequestStageClearScoreboardOpen, RequestAddGold,
              RequestCharacterGachapon, RequestCharacterSelect, RequestGameOverScoreboardOpen, RequestLogin,
              RequestPlaylistStart, RequestAddRewardCharacter>();
}

}  // namespace Runvale
}  // namespace Korvane
