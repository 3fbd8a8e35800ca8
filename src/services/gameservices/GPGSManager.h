#pragma once

#include "platform/gameservices/IGameServices.h"
#include "services/gameservices/PlatformController.h"

namespace Korvane {

/// The back end over the device's game services. The cloud copy is the encrypted save file, byte for byte.
class GPGSManager : public PlatformController {
public:
    Platform GetPlatform() const override { return Platform::GPGS; }

    void Initialize() override;
    void Login() override;
    void Logout() override;

    void ViewAchievement() override;
    void ViewLeaderboard() override;
    void ProgressAchievement(const std::string& achievementID, double progress) override;
    void IncrementAchievement(const std::string& achievementID, int steps) override;
    void ReportLeaderboardScore(const std::string& leaderboardID, std::int64_t score) override;

    void CloudSave() override;
    void CloudLoad() override;

private:
    void OnScoreReported(bool success) const;
    void OnLeaderboardScoreLoaded(const ScoreData& data) const;

    /// The callback for one step of a cloud operation. It goes on with `next` only when the step succeeded and the
    /// player is still the same; otherwise it ends the operation with a `Failure`.
    template <class Failure, class Result>
    std::function<void(SavedGameStatus, const Result&)> Then(void (GPGSManager::*next)(const Result&) const) const;

    void OnCloudSaveOpened(const SavedGame& game) const;
    void OnCloudSaved(const SavedGame& game) const;
    void OnCloudLoadOpened(const SavedGame& game) const;
    void OnCloudLoaded(const std::string& bytes) const;

    std::string currentLeaderboardID;
};

}  // namespace Korvane
