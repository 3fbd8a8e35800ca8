#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "messages/Forward.h"

// The course of a run.
namespace Korvane::Runvale {

struct GameStartRequest {};
struct GameStartData {
    int stageIndex = 0;  ///< Always 0; the blackboard has the stage.
};

struct GamePauseRequest {};
struct GamePauseData {};
struct GameResumeRequest {};
struct GameResumeData {};
struct GameRestartRequest {};
struct GameRestartData {};

/// The player died in this pose. The last three fields are what the scoreboard will show.
struct GameOverRequest {
    Vec3 position{0};
    Quat rotation = NoRotation;
    const OnGameOverCinematicRoutine* routine = nullptr;
    const Sprite* wallpaper = nullptr;
    const SoundAsset* sound = nullptr;
    std::string message;
};

struct GameOverData {
    int distance = 0;  ///< In tiles.
    int score = 0;
    const Sprite* wallpaper = nullptr;
    const SoundAsset* sound = nullptr;
    std::string message;
};

struct GameOverCinematicFinishData {
    const Sprite* wallpaper = nullptr;
    const SoundAsset* sound = nullptr;
    std::string message;
};

struct StageStartRequest {
    int stageIndex = 0;
};
struct StageStartData {
    int stageIndex = 0;
};

struct StageClearRequest {
    int stageIndex = 0;
    Ref<StageExit> prop;
};

struct StageClearData {
    int stageIndex = 0;
    Ref<StageExit> prop;
    int stageDistance = 0;     ///< Tiles walked in the stage.
    int stageFriendCount = 0;  ///< Followers brought to the exit.
    int stageScore = 0;
};

struct StageClearCinematicStartData {
    StageClearData stageClearData;
};
struct StageClearCinematicFinishData {
    StageClearData stageClearData;
};

struct SpawnPlayerRequest {
    Vec3 position{0};
};
struct PlayerSpawnData {
    Ref<SceneObject> player;
};

struct PickupCoinRequest {
    Vec3 position{0};
};
struct PickupFollowerRequest {
    const FollowerData* followerData = nullptr;
};

/// A rescued follower is released during the stage-clear cinematic.
struct FollowerConsumeRequest {
    const FollowerData* followerData = nullptr;
};
struct FollowerConsumeData {
    const FollowerData* followerData = nullptr;
};

// The rest never travel on the bus.

struct PlayerActivateData {};
struct PlayerDeactivateData {};

/// An entry in the stage-clear cinematic's queue: who walks where.
struct FollowerConsumeQueue {
    Ref<Follower> follower;
    Ref<CinematicPivot> pivot;
};

}  // namespace Korvane::Runvale
