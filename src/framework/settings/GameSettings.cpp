/*
 * Binds the tuning asset's fields to their authored names, checks the loaded values and gives the
 * rest of the game access to the asset. Access goes through the registered SettingsLoader, so
 * nothing is cached here.
 */
#include "framework/settings/GameSettings.h"

#include "framework/settings/SettingsLoader.h"
#include "framework/tables/WeightedValueTable.h"

namespace Korvane {

// Serves both editorSettings and buildSettings, which share this type, so a switch added here
// appears in each of them.
void GameSettings::EditorToggleSettings::Describe(Fields<EditorToggleSettings>& fields) {
    fields.Add("loginTest", &EditorToggleSettings::loginTest)
        .Add("enableVelmora", &EditorToggleSettings::enableVelmora)
        .Add("appStoreType", &EditorToggleSettings::appStoreType);
}

// A new tuning value needs a line here as well as its member, or the asset cannot set it. Both
// groups of switches are bound, but with IsEditor false currentSettings() picks buildSettings, so
// loginTest(), enableVelmora() and appStoreType() ignore what editorSettings holds.
void GameSettings::Describe(Fields<GameSettings>& fields) {
    fields.Add("editorSettings", &GameSettings::editorSettings)
        .Add("buildSettings", &GameSettings::buildSettings)
        .Add("coinValue", &GameSettings::coinValue)
        .Add("gachaponPrice", &GameSettings::gachaponPrice)
        .Add("chanceToRewardAd", &GameSettings::chanceToRewardAd)
        .Add("rewardAdValueTable", &GameSettings::rewardAdValueTable)
        .Add("freeGameRestartCount", &GameSettings::freeGameRestartCount)
        .Add("freeGameOverCount", &GameSettings::freeGameOverCount)
        .Add("maxDailyInstitialAdCount", &GameSettings::maxDailyInstitialAdCount)
        .Add("maxDailyRewardAdCount", &GameSettings::maxDailyRewardAdCount)
        .Add("selectedRosterScale", &GameSettings::selectedRosterScale)
        .Add("unselectedRosterScale", &GameSettings::unselectedRosterScale)
        .Add("rosterDistance", &GameSettings::rosterDistance)
        .Add("rosterHeight", &GameSettings::rosterHeight)
        .Add("frustumWidth", &GameSettings::frustumWidth)
        .Add("tileSize", &GameSettings::tileSize)
        .Add("propOffsetY", &GameSettings::propOffsetY)
        .Add("maxFollowerCount", &GameSettings::maxFollowerCount)
        .Add("followerExp", &GameSettings::followerExp)
        .Add("tapToMove", &GameSettings::tapToMove)
        .Add("dragThreshold", &GameSettings::dragThreshold)
        .Add("touchDragTime", &GameSettings::touchDragTime)
        .Add("flipVerticalInput", &GameSettings::flipVerticalInput)
        .Add("flipHorizontalInput", &GameSettings::flipHorizontalInput)
        .Add("debuggerAccounts", &GameSettings::debuggerAccounts)
        .Add("treadmillDistance", &GameSettings::treadmillDistance)
        .Add("gridWidth", &GameSettings::gridWidth)
        .Add("patternPath", &GameSettings::patternPath)
        .Add("tilePath", &GameSettings::tilePath)
        .Add("propPath", &GameSettings::propPath)
        .Add("basePatternPrefab", &GameSettings::basePatternPrefab)
        .Add("baseGridPrefab", &GameSettings::baseGridPrefab)
        .Add("score_Get2Point", &GameSettings::score_Get2Point)
        .Add("score_Get1Point", &GameSettings::score_Get1Point);
}

// Looks the loader up on each call, so the result follows whichever loader is registered at that
// moment. Avoid keeping the reference beyond that loader's life.
const GameSettings& GameSettings::Instance() {
    return SettingsLoader::i()->Asset();
}

void GameSettings::OnLoaded() {
    // Rejects the asset at load time, so later code can rely on a positive tile size: 0 and -4
    // throw, while 0.5 and the default of 4 pass.
    if (tileSize <= 0) throw InvalidData("tileSize must be above 0");
}

}  // namespace Korvane
