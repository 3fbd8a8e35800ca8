/*
 * Keeps a profile's achievements and scores in a record file and its saved games in files beside
 * it, and passes results to callbacks through AnswerLater. Authenticate opens the records and
 * SignOut drops them. The user and the records are set and cleared together, so code that has
 * checked IsUsable may dereference the records. Activate has to come before the answer to
 * Authenticate runs, or signing in fails.
 */
#include "platform/gameservices/LocalGameServices.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "platform/AnswerLater.h"
#include "platform/Overlay.h"
#include "platform/crypto/Crypto.h"

namespace Korvane {

namespace {

// The prefixes keep the kinds of record apart in one file, so an achievement and a leaderboard may
// share an id.
const std::string ProgressPrefix = "progress/";
const std::string StepsPrefix = "steps/";
const std::string ScorePrefix = "score/";
const std::string PlayedSecondsPrefix = "playedSeconds/";

/// A profile has the leaderboard to itself.
constexpr int OnlyRank = 1;

/// Names come from callers, so they never become part of a path as they are.
std::string FileNameFor(std::string_view name) {
    return Crypto::ToSHA1Hash(name);
}

// Clamps instead of wrapping around, because records hold int: 3000000000 is stored as 2147483647.
int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

void LocalGameServices::Authenticate(std::function<void(bool, const std::string&)> done) {
    AnswerLater([this, done] {
        // Both flags are read when the answer runs, not when the call is made. A failure leaves an
        // earlier sign-in as it was.
        if (!active || !reachable) return done(false, std::string(EnumName(SavedGameStatus::Unreachable)));
        user = {.authenticated = true, .id = profileId, .displayName = "Player"};
        // Each profile id hashes to its own file, and emplace replaces the records of whoever was
        // signed in before. This comes before done, so the callback can already use them.
        records.emplace(folder / (FileNameFor(profileId) + ".json"));
        done(true, "");
    });
}

void LocalGameServices::SignOut() {
    user = {};
    records.reset();
}

void LocalGameServices::ShowAchievements() {
    ShowOverlay("overlays/achievements");
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent) {
    if (!IsUsable()) return;
    // Progress never goes down: a report of 30 after one of 50 stores 50 again.
    records->Save(ProgressPrefix + achievementId, std::max(Progress(achievementId), static_cast<float>(percent)));
}

void LocalGameServices::IncrementAchievement(const std::string& achievementId, int steps) {
    // The sum is made in 64 bits, so one step added to 2147483647 stays there instead of
    // overflowing.
    if (IsUsable()) records->Save(StepsPrefix + achievementId, Saturated(std::int64_t{Steps(achievementId)} + steps));
}

void LocalGameServices::ShowLeaderboards() {
    ShowOverlay("overlays/leaderboard");
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                    std::function<void(bool)> done) {
    const bool accepted = IsUsable();
    // An empty optional compares less than any number, so a first score is kept even if it is zero
    // or negative. A lower score is not stored, yet still counts as accepted.
    if (accepted && score > BestScore(leaderboardId)) records->Save(ScorePrefix + leaderboardId, Saturated(score));
    AnswerLater([done, accepted] { done(accepted); });
}

void LocalGameServices::LoadPlayerScore(const std::string& leaderboardId, std::function<void(const ScoreData&)> done) {
    ScoreData data{.valid = IsUsable()};
    // The records stay open while the services are unreachable, so a best score may be found that
    // must not be handed out. Valid data without an entry means that no score has been reported
    // yet.
    if (const std::optional<int> best = BestScore(leaderboardId); data.valid && best) {
        data.playerScore = ScoreEntry{*best, OnlyRank};
    }
    AnswerLater([done, data] { done(data); });
}

void LocalGameServices::OpenSavedGame(const std::string& name, SavedGameCallback done) {
    // Opening touches no file, so a name that was never saved succeeds too. The status is the one
    // at the time of the call.
    AnswerLater([done, status = Status(), name] { done(status, SavedGame{name}); });
}

void LocalGameServices::CommitSavedGame(const SavedGame& game, std::chrono::seconds playedTime, std::string bytes,
                                        SavedGameCallback done) {
    SavedGameStatus status = Status();
    if (IsUsable()) {
        const std::filesystem::path file = SavedGamePath(game.name);
        // The played time is recorded only once the bytes are written, so a failed write leaves
        // the earlier time in place.
        if (const std::error_code error = WriteFileAtomically(file, bytes)) {
            Log::Warning("{} cannot be written: {}", file.string(), error.message());
            status = SavedGameStatus::StorageError;
        } else {
            records->Save(PlayedSecondsPrefix + game.name, Saturated(playedTime.count()));
        }
    }
    AnswerLater([done, status, game] { done(status, game); });
}

void LocalGameServices::ReadSavedGame(const SavedGame& game,
                                      std::function<void(SavedGameStatus, const std::string&)> done) {
    const std::filesystem::path file = SavedGamePath(game.name);
    // A file without a stamp reads as empty bytes and is no error. Only a failed ReadFile leaves
    // the optional empty, which becomes StorageError below; when the services are unusable, Status
    // gives the reason.
    const std::optional<std::string> bytes = IsUsable() && StampOf(file) ? ReadFile(file) : std::string();
    const SavedGameStatus status = bytes ? Status() : SavedGameStatus::StorageError;
    AnswerLater([done, status, bytes] { done(status, bytes.value_or("")); });
}

float LocalGameServices::Progress(const std::string& achievementId) {
    // Answers 0 when signed out, but does not ask whether the services are reachable.
    return records ? records->Load(ProgressPrefix + achievementId, 0.f) : 0;
}

int LocalGameServices::Steps(const std::string& achievementId) {
    return records ? records->Load(StepsPrefix + achievementId, 0) : 0;
}

std::optional<int> LocalGameServices::BestScore(const std::string& leaderboardId) {
    return records ? records->Load<int>(ScorePrefix + leaderboardId) : std::nullopt;
}

std::filesystem::path LocalGameServices::SavedGamePath(const std::string& name) const {
    // Hashing gives a name such as "../a" a plain file name, so it cannot lead out of the folder.
    return folder / "saved-games" / FileNameFor(name);
}

SavedGameStatus LocalGameServices::Status() const {
    if (!user.authenticated) return SavedGameStatus::NotSignedIn;
    return reachable ? SavedGameStatus::Success : SavedGameStatus::Unreachable;
}

}  // namespace Korvane
