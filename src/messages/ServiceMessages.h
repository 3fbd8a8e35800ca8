#pragma once

#include <cstdint>
#include <string>

#include "messages/Forward.h"

// Ads, sign-in, achievements, the leaderboard and cloud saves.
namespace Korvane {

enum class AdPlayType { Interstitial_Play, Reward_StageBonus };

struct AdPlayRequest {
    AdPlayType adPlayType = AdPlayType::Interstitial_Play;
};
struct AdPlayStartData {};
struct AdPlayEndData {};
struct AdPlayCancelData {};
/// A rewarded ad paid out.
struct AdPlayData {
    AdPlayType adPlayType = AdPlayType::Interstitial_Play;
};

/// Where the player is signed in. The names are stored in the device's preferences.
enum class Platform { None, Guest, GPGS };

struct LoginRequest {
    Platform platform = Platform::None;
};
struct LoginProcessStartData {};
struct LoginData {
    Platform platform = Platform::None;
    std::string id;
};
struct LoginFailureData {
    Platform platform = Platform::None;
    std::string message;
};

struct LogoutRequest {};
/// The player signed out, or chose to play as a guest.
struct LogoutData {};

struct ViewAchievementRequest {};
struct PlatformAchievementRequest {
    const PlatformAchievementRewardData* data = nullptr;
};

struct ViewLeaderboardRequest {};
struct ReportLeaderboardScoreRequest {
    std::string leaderboardID;
    std::int64_t score = 0;
};
/// Both fields are -1 when the player has no rank.
struct LeaderboardRankData {
    int score = -1;
    int rank = -1;
};

struct CloudSaveRequest {};
struct CloudLoadRequest {};
struct CloudProcessStartData {};
struct CloudSaveData {};
struct CloudSaveFailData {
    std::string message;  ///< The name of the status; empty when there was no file to upload.
};
/// The save file has already been overwritten.
struct CloudLoadData {};
struct CloudLoadFailData {
    std::string message;
};

}  // namespace Korvane
