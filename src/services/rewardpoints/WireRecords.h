#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What travels to and from the reward-points partner. Reading gives nothing for a text that is not such a record.
namespace Korvane::Wire {

/// Names the player to the partner, in every request.
struct GameAccount {
    std::int64_t cSN = 0;
    std::int64_t gSN = 0;
    int gameAccountType = 0;
    std::string gameAccountTypeID;
};

struct DailyLogin {
    std::string ToJson() const;

    GameAccount account;
};

/// The envelope of an encrypted request.
struct PacketReq {
    std::string ToJson() const;

    std::int64_t id = 0;
    std::string data;
};

/// The envelope of an answer; `data` is encrypted with the request's key.
struct PacketRes {
    static constexpr int Success = 1;
    static constexpr int GameLimitReached = 10201;
    static constexpr int UserLimitReached = 10202;

    static std::optional<PacketRes> FromJson(std::string_view text);

    int result = 0;
    std::string data;
};

struct GameGetDAccountReq {
    std::string ToJson() const;

    GameAccount account;
};

struct GameGetDAccountRes {
    static std::optional<GameGetDAccountRes> FromJson(std::string_view text);

    std::int64_t dAccountSN = 0;
    std::string auk;  ///< The new auth key.
};

struct GameVLUPDReq {
    std::string ToJson() const;

    GameAccount account;
    int vl = 0;  ///< Points asked for.
};

struct GameVLUPDRes {
    static std::optional<GameVLUPDRes> FromJson(std::string_view text);

    int vl = 0;  ///< Points granted.
    int overUserVL = 0;
    int overGameVL = 0;
    std::string auk;  ///< The next auth key.
};

}  // namespace Korvane::Wire
