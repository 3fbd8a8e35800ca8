#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Korvane {

struct LocalUser {
    bool authenticated = false;
    std::string id;
    std::string displayName;
};

struct ScoreEntry {
    std::int64_t value = 0;
    int rank = 0;
};

struct ScoreData {
    bool valid = false;
    std::optional<ScoreEntry> playerScore;
};

enum class SavedGameStatus { Success, NotSignedIn, Unreachable, StorageError };

/// An opened saved game.
struct SavedGame {
    std::string name;
};

/// Sign-in, achievements, leaderboards and saved games. Each callback runs once, on the main thread, in a later frame.
class IGameServices {
public:
    using SavedGameCallback = std::function<void(SavedGameStatus, const SavedGame&)>;

    static constexpr double UnlockedPercent = 100;

    virtual ~IGameServices() = default;

    /// Before anything but `User`.
    virtual void Activate() = 0;

    virtual const LocalUser& User() const = 0;
    bool IsSignedIn() const { return User().authenticated; }
    virtual void Authenticate(std::function<void(bool success, const std::string& message)> done) = 0;
    virtual void SignOut() = 0;

    virtual void ShowAchievements() = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent) = 0;
    virtual void IncrementAchievement(const std::string& achievementId, int steps) = 0;

    virtual void ShowLeaderboards() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) = 0;
    /// The player's own row of the public, all-time ranking.
    virtual void LoadPlayerScore(const std::string& leaderboardId, std::function<void(const ScoreData&)> done) = 0;

    /// Opens the most recently saved version. A name that was never committed opens as an empty game.
    virtual void OpenSavedGame(const std::string& name, SavedGameCallback done) = 0;
    virtual void CommitSavedGame(const SavedGame& game, std::chrono::seconds playedTime, std::string bytes,
                                 SavedGameCallback done) = 0;
    virtual void ReadSavedGame(const SavedGame& game,
                               std::function<void(SavedGameStatus, const std::string& bytes)> done) = 0;
};

}  // namespace Korvane
