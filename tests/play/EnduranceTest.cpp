/*
 * Plays the game with seeded random input and damages its files, then checks that a run can still
 * be reached or that the process ends in an orderly way. The test parameter seeds both the game
 * and the generator that picks touches, files and mutations. The damage is done either to the data
 * folder between two launches or to a private copy of the assets.
 */
#include <fstream>
#include <set>

#include "gameplay/account/Memory.h"
#include "messages/ServiceMessages.h"
#include "platform/storage/Files.h"
#include "play/GameTest.h"
#include "playtest/WayToRun.h"
#include "support/Endurance.h"

namespace Korvane::Runvale {
namespace {

namespace fs = std::filesystem;

class Endurance : public GameTest, public testing::WithParamInterface<int> {
protected:
    // Launch() hands the seed to the game, so it has to be set before Start().
    Endurance() { seed = GetParam(); }

    /// Sorted, so that a seed always picks the same one.
    static std::vector<fs::path> FilesIn(const fs::path& folder) {
        std::set<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) files.insert(entry.path());
        }
        return {files.begin(), files.end()};
    }
    static void Write(const fs::path& file, const std::string& content) { std::ofstream(file) << content; }

    Random random{static_cast<std::uint64_t>(GetParam())};
};

// The end of testing::Range is left out, hence the + 1: two rounds give the seeds 1 and 2.
INSTANTIATE_TEST_SUITE_P(Seed, Endurance, testing::Range(1, Rounds(2, 50) + 1), testing::PrintToStringParamName());

TEST_P(Endurance, AfterAnyMixOfRandomTouchesAndGoodPlayANewRunCanBeReached) {
    locale = seed % 2 == 0 ? "ko_KR.UTF-8" : "en_US.UTF-8";
    Start();
    // Enough for the capsule machine, and so for the other characters.
    Memory::i()->SetGold(500);
    while (Time().frame < Rounds(5'000, 20'000)) {
        Do(fmt::format("monkey {}", random.Integer(30, 900)));
        // Skipping the good play now and then lets random touches follow on random touches.
        if (random.Integer(0, 2) == 0) continue;
        ASSERT_TRUE(FindWayToRun(*game)) << game->Answer("step 0");
        Do(fmt::format("auto {}", random.Integer(30, 2'500)));
    }
    while (FindWayToRun(*game) && !StepUntil([] { return !IsRunUnderWay(); }, 30)) continue;
    // The loop above goes on until no run is under way, or no way to one is found. In the first
    // case the next call has to start a new run, which adds exactly one to the count.
    const int runs = Sent("GameStartData");
    EXPECT_TRUE(FindWayToRun(*game)) << game->Answer("step 0");
    EXPECT_EQ(Sent("GameStartData"), runs + 1);
}

TEST_P(Endurance, ADamagedDataFileNeverStopsTheGameAndOneThatCannotBeReadIsKept) {
    Start();
    Send(LoginRequest{Platform::GPGS});
    ASSERT_TRUE(FindWayToRun(*game));
    Do("auto 300");
    Send(CloudSaveRequest{});
    StepSeconds(2);
    // The game has to be gone before its files are damaged, or it could write over the damage.
    game.reset();

    const std::vector<fs::path> files = FilesIn(dataFolder.Path());
    const fs::path victim = random.Pick(files);
    const std::string damaged = Mutated(ReadFile(victim).value(), random);
    SCOPED_TRACE(victim.filename().string() + ": " + damaged);
    Write(victim, damaged);

    Start();
    ASSERT_TRUE(FindWayToRun(*game));
    Send(CloudLoadRequest{});
    Do("auto 300");
    // A warning means that a file was not usable. Its bytes must then still be somewhere in the
    // folder, under whatever name.
    if (!log.warnings.empty()) {
        const auto holdsDamage = [&](const fs::path& file) { return ReadFile(file) == damaged; };
        EXPECT_TRUE(std::ranges::any_of(FilesIn(dataFolder.Path()), holdsDamage));
    }
}

TEST_P(Endurance, AMutatedAssetCanBePlayedOrElseStopsTheGameWithAClearLine) {
    const TemporaryFolder copy;
    fs::copy(Application::AssetsFolder(), copy.Path(), fs::copy_options::recursive);
    // EXPECT_EXIT runs this in a child process, so the change to changedAssets never reaches the
    // parent. A played game and a refused asset both exit with success, and the line on stderr
    // tells them apart.
    const auto playAndExit = [&] {
        try {
            changedAssets = Documents::FromFolder(copy.Path());
            Launch();
            if (FindWayToRun(*game)) Do("auto 600");
            fmt::print(stderr, "played\n");
        } catch (const AssetError& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        std::_Exit(EXIT_SUCCESS);
    };
    // Some gaps, such as a scene without its camera, only show once the game misses them.
    const auto isOrderly = [](int status) {
        return testing::ExitedWithCode(EXIT_SUCCESS)(status) || testing::ExitedWithCode(Log::FatalExitStatus)(status);
    };

    const std::vector<fs::path> files = FilesIn(copy.Path());
    for (int round = 0; round < Rounds(3, 20); ++round) {
        const fs::path victim = random.Pick(files);
        const std::string sound = ReadFile(victim).value();
        Write(victim, Mutated(sound, random));
        EXPECT_EXIT(playAndExit(), isOrderly, "^played|^[a-z_/]+\\.yaml:[0-9]+: |^fatal: .* is needed") << victim;
        // Puts the file back, so that each round has one damaged file and not a growing number.
        Write(victim, sound);
    }
}

using UnusableDataFolder = GameTest;

TEST_F(UnusableDataFolder, GivesAWarningAndAPlayableGame) {
    // Permissions would not stop root, but a file in the folder's place stops anyone.
    fs::remove(dataFolder.Path());
    std::ofstream(dataFolder.Path()) << "in the way";
    Start();
    ASSERT_TRUE(FindWayToRun(*game));
    Do("auto 1200");
    EXPECT_GT(Memory::i()->Gold(), 0);
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("cannot be written")));
    // Whatever was in the way must not be overwritten.
    EXPECT_EQ(ReadFile(dataFolder.Path()), "in the way");
}

}  // namespace

}  // namespace Korvane::Runvale
