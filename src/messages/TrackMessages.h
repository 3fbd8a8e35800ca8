#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "messages/Forward.h"

// The track and the camera that travels along it.
namespace Korvane::Runvale {

struct InitializeStageDataRequest {
    int stageIndex = 0;
};

/// A question: which pattern comes next? Answered with `GetPatternData`.
struct GetPatternRequest {};
struct GetPatternData {
    Ref<Pattern> pattern;  ///< A template.
    int stageIndex = 0;
};

struct PatternContentInitializeData {
    Ref<PatternContent> content;
};
struct PatternPropInitializeData {
    Ref<PatternProp> prop;
};
struct PatternTileInitializeData {
    Ref<PatternTile> tile;
};

/// A turret of `pattern` is about to fire.
struct TurretNotificationRequest {
    Ref<Pattern> pattern;
};
struct TurretUnnotificationRequest {
    Ref<Pattern> pattern;
};

struct CameraInitializeRequest {
    Ref<SceneObject> target;
};
struct CameraInitializeData {
    Ref<EndlessCamera> camera;
};

/// A question, answered with `CheckInCameraBoundResponse`.
struct CheckInCameraBoundRequest {
    Vec3 position{0};
    bool checkBackwardOnly = false;  ///< Test only the trailing side.
};
struct CheckInCameraBoundResponse {
    bool isInCameraBound = false;
};

}  // namespace Korvane::Runvale
