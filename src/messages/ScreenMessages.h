#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "messages/Forward.h"

// Each screen has an open request and a close request named after it.
namespace Korvane {

struct PreferencesOpenRequest {};
struct PreferencesCloseRequest {};

struct LoginPopupOpenRequest {};
struct LoginPopupCloseRequest {};

struct LoginFailurePopupOpenRequest {};
struct LoginFailurePopupCloseRequest {};

struct ButtonBlockerOpenRequest {};
struct ButtonBlockerCloseRequest {};

struct AsyncOperationIndicatorOpenRequest {};
struct AsyncOperationIndicatorCloseRequest {};

struct MessageDisplayRequest {
    std::string message;
};

namespace Runvale {

struct MainMenuOpenRequest {};
struct MainMenuCloseRequest {};

struct UnderlayerOpenRequest {};
struct UnderlayerCloseRequest {};

struct StageStartScoreboardOpenRequest {
    int stageIndex = 0;
};
struct StageStartScoreboardCloseRequest {};

struct StageClearScoreboardOpenRequest {
    int stageIndex = 0;
    int stageDistance = 0;
    int stageFollower = 0;
    float stageDistanceScoreFactor = 1;
    float stageFollowerScoreFactor = 1;
};
struct StageClearScoreboardCloseRequest {};

struct GameOverScoreboardOpenRequest {
    const Sprite* wallpaper = nullptr;
    const SoundAsset* sound = nullptr;
    std::string message;
};
struct GameOverScoreboardCloseRequest {};

struct MessageBarOpenRequest {
    std::string message;
    bool useWorldPosition = false;  ///< Place the bar at `position`.
    Vec3 position{0};
};
struct MessageBarCloseRequest {};

struct VelmoraMessageOpenRequest {
    std::string message;
};
struct VelmoraMessageCloseRequest {};

struct RewardedGoldOpenRequest {
    int amount = 0;
};
struct RewardedGoldCloseRequest {};

struct RewardedCharacterOpenRequest {};
struct RewardedCharacterCloseRequest {};

// The shop and the roster have scenes of their own, which these four load and leave.

struct GachaponShopOpenRequest {};
struct GachaponShopCloseRequest {};

struct RosterOpenRequest {};
struct RosterCloseRequest {};

struct FloatingTextRequest {
    Vec3 worldPosition{0};
    std::string text;
};

/// Shows a follower's speech bubble.
struct FollowerDialogStartRequest {
    Ref<UITimedParticle> prefab;
    Ref<DialogPivot> pivot;
};

struct RosterCameraPositionData {
    float posX = 0;  ///< The roster camera's local x.
};

struct RosterRefreshRequest {
    int index = 0;  ///< The character now in the centre.
};

}  // namespace Runvale
}  // namespace Korvane
