#pragma once

#include <filesystem>

#include "platform/gameservices/IGameServices.h"
#include "platform/storage/ValueFile.h"

namespace Korvane {

/// Game services for one profile on this computer, kept in a folder of their own. Every start begins signed out.
class LocalGameServices final : public IGameServices {
public:
    explicit LocalGameServices(std::filesystem::path ownFolder) : folder(std::move(ownFolder)) {}

    void Activate() override { active = true; }

    const LocalUser& User() const override { return user; }
    void Authenticate(std::function<void(bool, const std::string&)> done) override;
    void SignOut() override;

    void ShowAchievements() override;
    void ReportProgress(const std::string& achievementId, double percent) override;
    void IncrementAchievement(const std::string& achievementId, int steps) override;

    void ShowLeaderboards() override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) override;
    void LoadPlayerScore(const std::string& leaderboardId, std::function<void(const ScoreData&)> done) override;

    void OpenSavedGame(const std::string& name, SavedGameCallback done) override;
    void CommitSavedGame(const SavedGame& game, std::chrono::seconds playedTime, std::string bytes,
                         SavedGameCallback done) override;
    void ReadSavedGame(const SavedGame& game, std::function<void(SavedGameStatus, const std::string&)> done) override;

    // What is on record for the signed-in profile.
    float Progress(const std::string& achievementId);
    int Steps(const std::string& achievementId);
    std::optional<int> BestScore(const std::string& leaderboardId);

    /// While unreachable, every call fails as it would without a network.
    void SetReachable(bool value) { reachable = value; }
    /// Who the next sign-in is for.
    void SetProfileId(std::string id) { profileId = std::move(id); }
    std::filesystem::path SavedGamePath(const std::string& name) const;

private:
    SavedGameStatus Status() const;
    bool IsUsable() const { return Status() == SavedGameStatus::Success; }

    std::filesystem::path folder;
    std::string profileId = "local-player";
    LocalUser user;
    std::optional<ValueFile> records;  ///< Of the signed-in profile.
    bool active = false;
    bool reachable = true;
};

}  // namespace Korvane
