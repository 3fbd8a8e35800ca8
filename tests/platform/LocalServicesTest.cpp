/*
 * Runs the local game services and analytics on a temporary folder and checks what survives there.
 * SignInAfresh replaces the services with new ones on the same folder, so a second call in a test
 * acts as a restart and what it finds must come from disk. Results of requests are awaited with
 * Step, those of the analytics check with WaitForCheck.
 */
#include <nlohmann/json.hpp>

#include <fstream>
#include <thread>

#include "platform/DeviceServices.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class LocalServicesTest : public WorldTest {
protected:
    /// As on a new start of the game.
    LocalGameServices& SignInAfresh() {
        // emplace destroys the former services before it builds the new ones, so two of them never
        // share the folder.
        gameServices.emplace(folder.Path());
        gameServices->Activate();
        gameServices->Authenticate([](bool success, const std::string&) { EXPECT_TRUE(success); });
        // Sign-in is not complete when Authenticate returns; it takes the Step below.
        EXPECT_FALSE(gameServices->IsSignedIn());
        Step();
        return *gameServices;
    }

    TemporaryFolder folder;
    std::optional<LocalGameServices> gameServices;
};

TEST_F(LocalServicesTest, TheProfileKeepsItsBestResultsBetweenStarts) {
    const std::string id = SignInAfresh().User().id;
    // The best value comes in the middle, so keeping the first or the last would fail. Steps add
    // up instead: 3 times 2 is 6.
    for (const int score : {30, 70, 50}) {
        gameServices->ReportScore(score, "board", [](bool success) { EXPECT_TRUE(success); });
        gameServices->ReportProgress("outright", score);
        gameServices->IncrementAchievement("stepped", 2);
    }
    Step();

    EXPECT_EQ(SignInAfresh().User().id, id);
    EXPECT_EQ(gameServices->BestScore("board"), 70);
    EXPECT_EQ(gameServices->BestScore("other"), std::nullopt);
    EXPECT_EQ(gameServices->Progress("outright"), 70);
    EXPECT_EQ(gameServices->Steps("stepped"), 6);
}

TEST_F(LocalServicesTest, DamagedRecordsAreKeptAsideAndTheUserStaysTheSame) {
    const std::string id = SignInAfresh().User().id;
    gameServices->IncrementAchievement("stepped", 2);
    // Takes whichever entry comes first, which relies on the records being the sole file in the
    // folder.
    const fs::path records = fs::directory_iterator(folder.Path())->path();
    std::ofstream(records) << "{\"steps/";

    EXPECT_EQ(SignInAfresh().User().id, id);
    gameServices->IncrementAchievement("stepped", 1);
    // Counting starts again from nothing; 3 would mean that the lost steps were still known.
    EXPECT_EQ(gameServices->Steps("stepped"), 1);
    EXPECT_EQ(ReadFile(records.string() + ".damaged-1"), "{\"steps/");
}

TEST_F(LocalServicesTest, ASavedGameThatCannotBeWrittenIsAFailure) {
    // A plain file takes the name, so no folder can be made there.
    std::ofstream(folder.Path() / "saved-games") << "in the way";
    std::optional<SavedGameStatus> status;
    SignInAfresh().CommitSavedGame({"game"}, {}, "bytes", [&](SavedGameStatus result, auto) { status = result; });
    Step();

    EXPECT_EQ(status, SavedGameStatus::StorageError);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("cannot be written")));
}

TEST_F(LocalServicesTest, AnalyticsChecksItsFileOnAnotherThread) {
    std::ofstream(folder.Path() / "file") << "in the way";
    // The first path needs a folder that does not exist yet, the second leads through a plain file
    // and can never work.
    for (const auto& [name, expected] : {std::pair{"folder/events", true}, {"file/events", false}}) {
        LocalAnalytics analytics(folder.Path() / name);
        std::optional<bool> available;
        analytics.CheckDependencies([&available, main = std::this_thread::get_id()](bool result) {
            EXPECT_NE(std::this_thread::get_id(), main);
            available = result;
        });
        // The callback writes to a local of this loop from another thread, so the wait must come
        // before the read and before the local goes away.
        analytics.WaitForCheck();
        EXPECT_EQ(available, expected);
    }
}

TEST_F(LocalServicesTest, TheAnalyticsFileStaysBoundedAndKeepsTheNewestWholeLines) {
    constexpr std::int64_t Events = 500;
    LocalAnalytics analytics(folder.Path() / "events");
    for (std::int64_t number = 1; number <= Events; ++number) {
        // JSON escapes each line break as two characters, so an event takes over 1000 bytes and
        // all of them over 500,000. An unescaped break would split an event over several lines and
        // fail the parsing below.
        analytics.LogEvent("Event", {{"number", number}, {"text", std::string(500, '\n')}});
        ASSERT_LE(fs::file_size(analytics.EventFile()), LocalAnalytics::LargestFile);
    }

    std::vector<std::int64_t> numbers;
    std::ifstream file(analytics.EventFile());
    for (std::string line; std::getline(file, line);) {
        numbers.push_back(nlohmann::json::parse(line)["parameters"]["number"]);
    }
    // Trimming must not throw nearly everything away.
    ASSERT_GT(numbers.size(), 50u);
    EXPECT_EQ(numbers.back(), Events);
    // The kept numbers run without a gap up to the newest: with 200 lines left, the first is 301.
    EXPECT_EQ(numbers.front(), Events - std::ssize(numbers) + 1);
}

}  // namespace
}  // namespace Korvane
