#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "messages/Forward.h"

// The player's progress and characters.
namespace Korvane::Runvale {

struct AddExpRequest {
    int amount = 0;
};
struct AddExpData {
    int amount = 0;
};
struct LevelUpData {
    int level = 0;
};

struct AddGoldRequest {
    /// With a position, the gain is also shown there.
    explicit AddGoldRequest(int gold, std::optional<Vec3> position = {})
        : amount(gold), displayMessage(position.has_value()), worldPosition(position.value_or(Vec3(0))) {}

    int amount;
    bool displayMessage;
    Vec3 worldPosition;
};
struct AddGoldData {
    int amount = 0;
    bool displayMessage = false;
    Vec3 worldPosition{0};
};
struct ConsumeGoldRequest {
    int amount = 0;
};
struct ConsumeGoldData {
    int amount = 0;
};

struct AddPlayCountRequest {
    int amount = 0;
};
/// Carries the new total.
struct SetPlayCountData {
    int value = 0;
};

// A request offers a value; the notification follows only when it beat the stored record.

struct SetScoreRecordRequest {
    int value = 0;
};
struct SetScoreRecordData {
    int value = 0;
};
struct SetDistanceRecordRequest {
    int value = 0;
};
struct SetDistanceRecordData {
    int value = 0;
};
struct SetFriendRecordRequest {
    int value = 0;
};
struct SetFriendRecordData {
    int value = 0;
};

struct CharacterSelectRequest {
    int characterIndex = 0;
};
struct CharacterSelectData {
    int characterIndex = 0;
};

/// The player table replies by broadcasting `GetPlayerData`, with no row when there is none of that index.
struct GetPlayerDataRequest {
    int index = 0;
};
struct GetPlayerData {
    const PlayerData* playerData = nullptr;
};

struct CharacterGachaponRequest {
    bool consume = false;  ///< Pay the price unless a reward character is waiting.
};

/// The player table replies to this request and the next by broadcasting `PickPlayerData`.
struct PickPlayerDataRequest {};
struct PickRewardCharacterRequest {
    int characterIndex = 0;
};
struct PickPlayerData {
    const PlayerData* playerData = nullptr;
};

/// Queues a character for the next draw.
struct AddRewardCharacterRequest {
    const PlayerData* playerData = nullptr;
};

}  // namespace Korvane::Runvale
