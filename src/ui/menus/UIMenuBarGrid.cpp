/*
 * Picks the menu bars once, on the first frame, and then slides them in one after another, each
 * below the one before. A bar needs its own flag, and the shop and ad bars also depend on the
 * state of the game at that moment.
 */
#include "ui/menus/UIMenuBarGrid.h"

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Rect.h"
#include "framework/settings/GameSettings.h"
#include "gameplay/account/Memory.h"
#include "gameplay/characters/PlayerTable.h"
#include "gameplay/session/Blackboard.h"
#include "ui/UIManager.h"
#include "ui/screens/Slide.h"

namespace Korvane::Runvale {

void UIMenuBarGrid::Describe(Fields<UIMenuBarGrid>& fields) {
    fields.Add("useScoreMenu", &UIMenuBarGrid::useScoreMenu)
        .Add("useShopMenu", &UIMenuBarGrid::useShopMenu)
        .Add("usePlayAdMenu", &UIMenuBarGrid::usePlayAdMenu)
        .Add("useRestartMenu", &UIMenuBarGrid::useRestartMenu)
        .Add("useStageIndex", &UIMenuBarGrid::useStageIndex);
}

// The order of the checks is the order on screen, from the top.
std::vector<Ref<Rect>> UIMenuBarGrid::ChooseBars() const {
    const UIManager& router = *UIManager::i();
    std::vector<Ref<Rect>> bars;
    if (useScoreMenu) {
        bars.push_back(Blackboard::i()->isNewRecord ? router.bestScoreMenuBarPrefab : router.totalScoreMenuBarPrefab);
    }
    if (useShopMenu && PlayerTable::i()->Pickable()) bars.push_back(router.gachaponShopMenuBarPrefab);
    if (OffersAd()) bars.push_back(router.playAdMenuBarPrefab);
    if (useRestartMenu) bars.push_back(router.restartMenuBarPrefab);
    if (useStageIndex) bars.push_back(router.stageIndexMenuBarPrefab);
    return bars;
}

// The random draw comes last, so it is made only when an ad could be offered at all. With a chance
// of 0.25, a draw of 0.2 offers it and 0.6 does not.
bool UIMenuBarGrid::OffersAd() const {
    return usePlayAdMenu && Blackboard::i()->SessionGold() > 0 && Memory::i()->CheckDailyRewardAdVisible() &&
           Rng().Value() < GameSettings::Instance().chanceToRewardAd;
}

// Takes the list by value, because the routine's frame must hold it across the waits. With a
// spacing of 150 the bars come to rest at 0, -150 and -300.
Routine UIMenuBarGrid::InitializeRoutine(std::vector<Ref<Rect>> bars) {
    const Ref<UIManager> router = UIManager::i();
    co_await Seconds(router->menuBarDelay);
    float restY = 0;
    for (const Ref<Rect>& bar : bars) {
        SlideIn(*Instantiate(*bar, Owner()), restY, router->menuBarEnterDuration);
        router->PlaySlideSound();
        restY -= router->menuBarSpacing;
        co_await Seconds(router->menuBarEnterInterval);
    }
}

}  // namespace Korvane::Runvale
