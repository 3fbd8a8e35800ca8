/*
 * Registers the user interface's concrete types with the type registry, in groups that loosely
 * follow the folders that declare them. The single entry point first lets the request actions
 * register themselves and then adds the remaining types. It keeps no state of its own. Which
 * fields an asset may set is not decided here but in the types' Describe methods.
 */
#include "ui/UiTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "ui/UIManager.h"
#include "ui/actions/RequestActions.h"
#include "ui/actions/ToggleActions.h"
#include "ui/consoles/PreferenceConsoles.h"
#include "ui/counters/Counters.h"
#include "ui/counters/UIExpCounter.h"
#include "ui/counters/UIFloatingText.h"
#include "ui/counters/UIRankCounter.h"
#include "ui/developer/Debugger.h"
#include "ui/menus/CharacterLabel.h"
#include "ui/menus/MessageScreens.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UIMenuBarGrid.h"
#include "ui/menus/UIRewardedGold.h"
#include "ui/menus/UISpeechBalloon.h"
#include "ui/roster/RosterCameraPivot.h"
#include "ui/roster/RosterCharacter.h"
#include "ui/roster/RosterController.h"
#include "ui/roster/UICharacter.h"
#include "ui/roster/UIRoster.h"
#include "ui/scoreboards/ScoreCounters.h"
#include "ui/scoreboards/UIGameOverScoreboard.h"
#include "ui/scoreboards/UIStageClearScoreboard.h"
#include "ui/scoreboards/UIStageStartScoreboard.h"
#include "ui/screens/PlainScreens.h"
#include "ui/screens/UIApplicationVersionLabel.h"
#include "ui/screens/UICancelable.h"
#include "ui/screens/UIEventRelay.h"
#include "ui/shop/UIGachaponShop.h"
#include "ui/shop/UIPickButton.h"
#include "ui/shop/UIPickPriceCounter.h"
#include "ui/shop/UIRewardedCharacter.h"

namespace Korvane {

// RegisterRequestActions and many of the listed classes live in Korvane::Runvale, so the body
// pulls that namespace in; from Korvane alone their short names would not resolve.
void RegisterUiTypes(TypeRegistry& types) {
    using namespace Runvale;
    // Those classes are defined inside their own source file, so they cannot be named as template
    // arguments here. A new request action goes into the lists there.
    RegisterRequestActions(types);
    types.Add<RequestToggleAction>();
    types.Add<UIManager, UICancelable, UIEventRelay, UIApplicationVersionLabel>();
    types.Add<UIAsyncOperationIndicator, UIButtonBlocker, UIPreferences, UILoginPopup, UILoginFailurePopup,
              UIUnderlayer>();
    // Base templates such as UISessionCounter are left out, since each instantiation only serves
    // as the base of one counter.
    types.Add<UIAdRewardCounter, UIAdRewardRemainCounter, UIBestScoreCounter, UIDistanceCounter, UIFriendCounter,
              UIGoldCounter, UILevelCounter, UIScoreCounter, UIStageIndexCounter, UITotalScoreCounter, UIExpCounter,
              UIRankCounter, UIFloatingText>();
    types.Add<UIMainMenu, UIMenuBarGrid, CharacterLabel, UISpeechBalloon>();
    types.Add<UIMessageBar, UIVelmoraMessage, UIRewardedGold>();
    types.Add<UIStageStartScoreboard, UIStageClearScoreboard, UIGameOverScoreboard, UIStageIndexScoreCounter,
              UIDistanceScoreCounter, UIFollowerScoreCounter, UIStageScoreCounter>();
    // UIConsole is absent because its Refresh is pure virtual, so it cannot be instantiated.
    types.Add<UILoginConsole, UISoundConsole, UILanguageConsole, Debugger>();
    types.Add<UIGachaponShop, UIPickButton, UIPickPriceCounter, UIRewardedCharacter>();
    types.Add<UIRoster, RosterController, RosterCharacter, RosterCameraPivot, UICharacter, UICharacterModel>();
}

}  // namespace Korvane
