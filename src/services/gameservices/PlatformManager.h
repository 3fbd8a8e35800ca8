#pragma once

#include <filesystem>

#include "framework/objects/MonoSingleton.h"
#include "messages/ServiceMessages.h"

namespace Korvane {

class PlatformController;

/// Owns the sign-in state, and turns requests into calls on the back end of the signed-in platform.
class PlatformManager : public MonoSingleton<PlatformManager> {
public:
    /// Who signs in while the settings have `loginTest` on.
    static constexpr char TestAccountId[] = "test_account_id";

    static void Describe(Fields<PlatformManager>& fields);

    static bool LoginCheck();

    /// The file that cloud saves upload and cloud loads replace.
    const std::filesystem::path& SaveFilePath() const { return saveFilePath; }
    void SetSaveFilePath(std::filesystem::path path) { saveFilePath = std::move(path); }

private:
    using Call = void (PlatformController::*)();

    void DoSubscribeEvents() override;

    void OnRequestAppInitialize();
    bool OnRequestLogin(const LoginRequest& request);
    void OnLogin(const LoginData& data);
    void OnRequestLogout();
    bool OnRequestPlatformAchievement(const PlatformAchievementRequest& request);
    bool OnRequestReportLeaderboardScore(const ReportLeaderboardScoreRequest& request);

    bool View(Call show);
    template <class Failure>
    bool StartCloudOperation(Call operation);

    Routine SignIn(Platform platform);
    template <class Failure>
    Routine RunCloudOperation(Call operation);

    Ref<PlatformController> FindController(Platform platform) const;

    std::vector<Ref<PlatformController>> controllers;
    std::string loginRequiredMessage = "Log_LoginRequired";

    bool InProcess = false;  ///< A sign-in is under way.
    Ref<PlatformController> currentPlatform;
    std::filesystem::path saveFilePath;
};

}  // namespace Korvane
