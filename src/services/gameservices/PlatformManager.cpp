/*
 * Receives sign-in, achievement, leaderboard and cloud requests and passes them to the controller
 * of the platform in use. A sign-in runs as a routine whose result comes back as a broadcast
 * record, and the handler for that record sets the current controller. The game services say
 * whether a user is signed in, while currentPlatform says which back end to call, so the two are
 * checked separately.
 */
#include "services/gameservices/PlatformManager.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/scene/Services.h"
#include "engine/text/Localization.h"
#include "framework/settings/GameSettings.h"
#include "messages/AppMessages.h"
#include "messages/ScreenMessages.h"
#include "platform/gameservices/IGameServices.h"
#include "services/achievements/AchievementRewardData.h"
#include "services/gameservices/PlatformController.h"

namespace Korvane {

namespace {

constexpr char NoBackEnd[] = "NoBackEnd";

}  // namespace

void PlatformManager::Describe(Fields<PlatformManager>& fields) {
    fields.Add("controllers", &PlatformManager::controllers)
        .Add("loginRequiredMessage", &PlatformManager::loginRequiredMessage);
}

bool PlatformManager::LoginCheck() {
    return Service<IGameServices>().IsSignedIn();
}

void PlatformManager::DoSubscribeEvents() {
    // The record type is spelled out where the handler takes no parameter to deduce it from.
    SubscribeEvent<AppInitializeRequest>(&PlatformManager::OnRequestAppInitialize);
    SubscribeEvent(&PlatformManager::OnRequestLogin);
    SubscribeEvent(&PlatformManager::OnLogin);
    // Frees the way for another attempt and leaves the current platform as it was.
    SubscribeEvent<LoginFailureData>([this] { InProcess = false; });
    SubscribeEvent<LogoutRequest>(&PlatformManager::OnRequestLogout);
    SubscribeEvent<ViewAchievementRequest>([this] { return View(&PlatformController::ViewAchievement); });
    SubscribeEvent<ViewLeaderboardRequest>([this] { return View(&PlatformController::ViewLeaderboard); });
    SubscribeEvent(&PlatformManager::OnRequestPlatformAchievement);
    SubscribeEvent(&PlatformManager::OnRequestReportLeaderboardScore);
    SubscribeEvent<CloudSaveRequest>(
        [this] { return StartCloudOperation<CloudSaveFailData>(&PlatformController::CloudSave); });
    SubscribeEvent<CloudLoadRequest>(
        [this] { return StartCloudOperation<CloudLoadFailData>(&PlatformController::CloudLoad); });
}

void PlatformManager::OnRequestAppInitialize() {
    for (const Ref<PlatformController>& controller : controllers) controller->Initialize();
}

bool PlatformManager::OnRequestLogin(const LoginRequest& request) {
    // One sign-in at a time: a second request is refused until LoginData or LoginFailureData
    // arrives.
    if (InProcess) return false;
    InProcess = true;
    StartRoutine(SignIn(request.platform));
    return true;
}

void PlatformManager::OnLogin(const LoginData& data) {
    // Becomes null when no controller serves the platform, which the later calls allow for.
    currentPlatform = FindController(data.platform);
    InProcess = false;
}

void PlatformManager::OnRequestLogout() {
    if (currentPlatform) {
        currentPlatform->Logout();
        currentPlatform = nullptr;
    } else {
        // With no back end to announce it, the logout record is sent from here, so listeners hear
        // of it either way.
        Broadcast(LogoutData{});
    }
}

bool PlatformManager::OnRequestPlatformAchievement(const PlatformAchievementRequest& request) {
    const PlatformAchievementRewardData& row = *request.data;
    // A row meant for another platform than the current one is refused, since its key belongs to
    // that platform.
    if (!LoginCheck() || !currentPlatform || row.platform != currentPlatform->GetPlatform()) return false;
    if (row.isIncrementAchievement) {
        currentPlatform->IncrementAchievement(row.achievementKey, row.step);
    } else {
        // A row that does not count steps is unlocked in one go.
        currentPlatform->ProgressAchievement(row.achievementKey, IGameServices::UnlockedPercent);
    }
    return true;
}

bool PlatformManager::OnRequestReportLeaderboardScore(const ReportLeaderboardScoreRequest& request) {
    if (!LoginCheck()) return false;
    if (currentPlatform) currentPlatform->ReportLeaderboardScore(request.leaderboardID, request.score);
    return true;
}

// Shared by both views: without a sign-in the player gets a translated message instead of the
// screen.
bool PlatformManager::View(Call show) {
    if (!LoginCheck()) {
        Broadcast(MessageDisplayRequest{Translate(loginRequiredMessage)});
        return false;
    }
    if (currentPlatform) std::invoke(show, *currentPlatform);
    return true;
}

template <class Failure>
bool PlatformManager::StartCloudOperation(Call operation) {
    // A refusal here sends no Failure record; the false result is the only sign.
    if (!LoginCheck()) return false;
    StartRoutine(RunCloudOperation<Failure>(operation));
    return true;
}

Routine PlatformManager::SignIn(Platform platform) {
    Log::Message("{}", EnumName(platform));
    Broadcast(LoginProcessStartData{});
    // The start record goes out a frame before the work, so listeners can react before the
    // platform is called.
    co_await NextFrame();

    if (GameSettings::Instance().loginTest()) {
        // Test sign-in calls no controller and reports GPGS whichever platform was asked for.
        Broadcast(LoginData{Platform::GPGS, TestAccountId});
    } else if (const Ref<PlatformController> controller = FindController(platform)) {
        controller->Login();
    } else {
        Broadcast(LoginFailureData{platform, NoBackEnd});
    }
}

template <class Failure>
Routine PlatformManager::RunCloudOperation(Call operation) {
    Broadcast(CloudProcessStartData{});
    co_await NextFrame();

    // Checked after the wait, because a logout during that frame clears the platform; the
    // operation then ends with NoBackEnd.
    if (currentPlatform) {
        std::invoke(operation, *currentPlatform);
    } else {
        Broadcast(Failure{NoBackEnd});
    }
}

Ref<PlatformController> PlatformManager::FindController(Platform platform) const {
    // If two controllers name the same platform, the earlier one in the list is used.
    const auto found = std::ranges::find(controllers, platform, &PlatformController::GetPlatform);
    return found == controllers.end() ? nullptr : *found;
}

}  // namespace Korvane
