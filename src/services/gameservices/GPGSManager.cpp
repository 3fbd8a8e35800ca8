/*
 * Carries sign-in, achievements, leaderboards and cloud saves to the device's game services and
 * broadcasts the outcomes as records. A cloud save opens the saved game, reads the local file and
 * commits it; a cloud load opens, reads and restores. Each of these steps runs in the callback of
 * the one before, built by Then, which stops the chain on a failure or a change of player.
 */
#include "services/gameservices/GPGSManager.h"

#include "engine/core/Names.h"
#include "engine/scene/Services.h"
#include "platform/storage/SaveFiles.h"
#include "services/gameservices/PlatformManager.h"

namespace Korvane {

namespace {

// Why a cloud operation failed although the platform did its part.
constexpr char PlayerChanged[] = "PlayerChanged";
// Given when no save file is registered for the path, or when that file does not accept the bytes.
constexpr char CopyNotRestored[] = "CopyNotRestored";

IGameServices& Client() {
    return Service<IGameServices>();
}

const std::filesystem::path& SaveFileFullPath() {
    return PlatformManager::i()->SaveFilePath();
}

// Each user has a saved game of their own: id "u1" gives "u1_SaveData".
std::string CloudSaveName() {
    return Client().User().id + "_SaveData";
}

/// Who is signed in, and whose file is in use.
std::pair<std::string, std::filesystem::path> CurrentPlayer() {
    return {Client().User().id, SaveFileFullPath()};
}

// Seconds since local midnight, so 13:30:00 gives 48600.
std::chrono::seconds TimeOfDay() {
    const LocalTime now = LocalNow();
    return now - std::chrono::floor<std::chrono::days>(now);
}

}  // namespace

void GPGSManager::Initialize() {
    Client().Activate();
}

void GPGSManager::Login() {
    Client().Authenticate(WhileAlive(std::bind_front(&GPGSManager::LoginProcess, this)));
}

void GPGSManager::Logout() {
    Client().SignOut();
    Broadcast(LogoutData{});
}

void GPGSManager::ViewAchievement() {
    Client().ShowAchievements();
}

void GPGSManager::ViewLeaderboard() {
    Client().ShowLeaderboards();
}

void GPGSManager::ProgressAchievement(const std::string& achievementID, double progress) {
    Client().ReportProgress(achievementID, progress);
}

void GPGSManager::IncrementAchievement(const std::string& achievementID, int steps) {
    Client().IncrementAchievement(achievementID, steps);
}

void GPGSManager::ReportLeaderboardScore(const std::string& leaderboardID, std::int64_t score) {
    // The answer to the report tells only success or failure, so the id is kept for the score
    // query that follows.
    currentLeaderboardID = leaderboardID;
    Client().ReportScore(score, leaderboardID, WhileAlive(std::bind_front(&GPGSManager::OnScoreReported, this)));
}

void GPGSManager::OnScoreReported(bool success) const {
    if (!success) return;
    Client().LoadPlayerScore(currentLeaderboardID,
                             WhileAlive(std::bind_front(&GPGSManager::OnLeaderboardScoreLoaded, this)));
}

void GPGSManager::OnLeaderboardScoreLoaded(const ScoreData& data) const {
    if (data.valid && data.playerScore) {
        Broadcast(LeaderboardRankData{RoundToInt(static_cast<float>(data.playerScore->value)), data.playerScore->rank});
    } else {
        // An empty record still goes out when there is no score to show, so listeners get an
        // answer to the query.
        Broadcast(LeaderboardRankData{});
    }
}

// The player is noted when the callback is made and compared when the answer comes. If A starts a
// save and B has signed in by then, the operation ends with PlayerChanged instead of mixing A's
// copy with B's file. A status other than success is reported first, by its enum name.
template <class Failure, class Result>
std::function<void(SavedGameStatus, const Result&)> GPGSManager::Then(void (GPGSManager::*next)(const Result&)
                                                                          const) const {
    return WhileAlive([this, next, player = CurrentPlayer()](SavedGameStatus status, const Result& result) {
        if (status != SavedGameStatus::Success) {
            Broadcast(Failure{std::string(EnumName(status))});
        } else if (player != CurrentPlayer()) {
            Broadcast(Failure{PlayerChanged});
        } else {
            (this->*next)(result);
        }
    });
}

void GPGSManager::CloudSave() {
    Client().OpenSavedGame(CloudSaveName(), Then<CloudSaveFailData>(&GPGSManager::OnCloudSaveOpened));
}

void GPGSManager::OnCloudSaveOpened(const SavedGame& game) const {
    // The file is read only once the saved game is open, so the upload holds its contents at that
    // moment. An unreadable file ends the save with a failure that names no reason.
    if (const std::optional<std::string> bytes = ReadFile(SaveFileFullPath())) {
        Client().CommitSavedGame(game, TimeOfDay(), *bytes, Then<CloudSaveFailData>(&GPGSManager::OnCloudSaved));
    } else {
        Broadcast(CloudSaveFailData{});
    }
}

void GPGSManager::OnCloudSaved(const SavedGame& /*game*/) const {
    Broadcast(CloudSaveData{});
}

void GPGSManager::CloudLoad() {
    Client().OpenSavedGame(CloudSaveName(), Then<CloudLoadFailData>(&GPGSManager::OnCloudLoadOpened));
}

void GPGSManager::OnCloudLoadOpened(const SavedGame& game) const {
    Client().ReadSavedGame(game, Then<CloudLoadFailData>(&GPGSManager::OnCloudLoaded));
}

void GPGSManager::OnCloudLoaded(const std::string& bytes) const {
    SaveFile* file = Service<SaveFiles>().Find(SaveFileFullPath());
    if (file && file->Restore(bytes)) {
        Broadcast(CloudLoadData{});
    } else {
        Broadcast(CloudLoadFailData{CopyNotRestored});
    }
}

}  // namespace Korvane
