#pragma once

#include "engine/scene/Component.h"
#include "messages/ServiceMessages.h"

namespace Korvane {

/// The back end of one sign-in platform. Results come back as records.
class PlatformController : public Component {
public:
    virtual Platform GetPlatform() const = 0;

    virtual void Initialize() = 0;
    /// The platform's answer goes to `LoginProcess`.
    virtual void Login() = 0;
    virtual void Logout() = 0;

    virtual void ViewAchievement() = 0;
    virtual void ViewLeaderboard() = 0;
    /// `progress` is in percent.
    virtual void ProgressAchievement(const std::string& achievementID, double progress) = 0;
    virtual void IncrementAchievement(const std::string& achievementID, int steps) = 0;
    virtual void ReportLeaderboardScore(const std::string& leaderboardID, std::int64_t score) = 0;

    virtual void CloudSave() = 0;
    virtual void CloudLoad() = 0;

protected:
    void LoginProcess(bool success, const std::string& message) const;
};

}  // namespace Korvane
