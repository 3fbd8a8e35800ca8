#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Korvane {

class SceneObject;
class WeightedFloatTable;

enum class AppStoreType { None, GooglePlayStore, Onestore };

/// The game's one tuning asset.
class GameSettings : public Asset {
public:
    struct EditorToggleSettings {
        static void Describe(Fields<EditorToggleSettings>& fields);

        bool loginTest = false;  ///< Signing in succeeds with a test id, without asking the platform.
        bool enableVelmora = false;
        AppStoreType appStoreType = AppStoreType::None;
    };

    static void Describe(Fields<GameSettings>& fields);

    /// The asset of the `SettingsLoader`, which must exist: read it from a first frame on, not in a creation hook.
    static const GameSettings& Instance();

    static constexpr bool IsEditor = false;
    const EditorToggleSettings& currentSettings() const { return IsEditor ? editorSettings : buildSettings; }
    bool loginTest() const { return currentSettings().loginTest; }
    bool enableVelmora() const { return currentSettings().enableVelmora; }
    AppStoreType appStoreType() const { return currentSettings().appStoreType; }

    EditorToggleSettings editorSettings;
    EditorToggleSettings buildSettings;

    // Economy and ads
    int coinValue = 5;
    int gachaponPrice = 100;
    float chanceToRewardAd = 0.3f;
    const WeightedFloatTable* rewardAdValueTable = nullptr;  ///< What a rewarded ad multiplies a run's gold by.
    int freeGameRestartCount = 3;  ///< Restarts without an interstitial; 0 turns those interstitials off.
    int freeGameOverCount = 3;     ///< The same for game overs.
    int maxDailyInstitialAdCount = 10;
    int maxDailyRewardAdCount = 5;

    // The roster
    float selectedRosterScale = 0.4f;
    float unselectedRosterScale = 0.1f;
    float rosterDistance = 0.5f;
    float rosterHeight = 1;

    // The world, in world units
    float frustumWidth = 200;  ///< How far ahead of the player the track is laid.
    float tileSize = 4;
    float propOffsetY = 2;  ///< How high above a tile's origin characters and props stand.
    int maxFollowerCount = 5;
    int followerExp = 100;

    // Touch
    bool tapToMove = true;
    float dragThreshold = 2.5f;   ///< The length of a swipe, in percent of the screen's height.
    float touchDragTime = 0.25f;  ///< Seconds for which a gesture stays buffered after the finger lifts.
    bool flipVerticalInput = true;
    bool flipHorizontalInput = true;

    // Accepted in the asset; no rule of the game depends on them.
    std::vector<std::string> debuggerAccounts;
    float treadmillDistance = 2000;
    int gridWidth = 9;
    std::string patternPath = "Resources/Patterns/";
    std::string tilePath = "Resources/Tiles/";
    std::string propPath = "Resources/Props/";
    Ref<SceneObject> basePatternPrefab;
    Ref<SceneObject> baseGridPrefab;
    int score_Get2Point = 500;
    int score_Get1Point = 100;

private:
    void OnLoaded() override;
};

}  // namespace Korvane
