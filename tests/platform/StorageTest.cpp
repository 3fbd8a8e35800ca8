/*
 * Checks save files and preferences on real files in a temporary folder, including damage, a full
 * disk and a killed process. `file` is the long-lived handle that the game would hold, with its
 * values in memory; Reopened reads the same path anew and so shows what is really on disk.
 * LookAgain makes the open files compare themselves with the disk. Content that cannot be read is
 * moved to a numbered ".damaged-" file beside the original.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFiles.h"
#include "support/Endurance.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Korvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Binary mode keeps the bytes as they are. The temporary stream closes at the end of the
// statement, so the next read sees all of them.
void Overwrite(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

/// While it lives, writes stop after a few bytes, as on a full disk.
class FullDisk {
public:
    // Lowers the soft limit to 8 bytes and leaves the hard one, which an ordinary process could
    // not raise again.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tight{.rlim_cur = 8, .rlim_max = before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    // The limit goes first: with the old handler back and the limit still tight, a write could end
    // the process.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Initialised before the constructor's body runs, so the signal is ignored by the time the
    // limit drops. By default SIGXFSZ kills the process instead of letting the write fail.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class StorageTest : public testing::Test {
protected:
    SaveFile Reopened() const { return {path, settings.password}; }

    LogCapture log;
    // Members are built in the order they are declared: `path` needs `folder` and `settings`, and
    // `file` refers into `files`.
    TemporaryFolder folder;
    const SaveFileSettings settings{"save", "password"};
    const fs::path path = folder.Path() / settings.path;
    SaveFiles files{folder.Path()};
    SaveFile& file = files.Open(settings);
};

TEST_F(StorageTest, EveryTypeComesBackOnTheNextStart) {
    // A whole float and an empty list are the cases where the written value alone does not tell
    // its type.
    const ValueFile::Values values{{"int", -7},
                                   {"whole float", 2.f},
                                   {"float", 0.1f},
                                   {"bool", true},
                                   {"text", std::string("골드 \"5\"")},
                                   {"list", std::vector{3, 1}},
                                   {"empty list", std::vector<int>()}};
    EXPECT_FALSE(files.FileExists(settings.path));
    for (const auto& [key, value] : values) file.Save(key, value);

    EXPECT_TRUE(files.FileExists(settings.path));
    EXPECT_EQ(Reopened().All(), values);
    EXPECT_EQ(file.Load<int>("int"), -7);
    // A value of another type counts as absent and is not converted.
    EXPECT_EQ(file.Load<int>("text"), std::nullopt);
    EXPECT_EQ(file.Load("missing", 5), 5);
    EXPECT_FALSE(file.KeyExists("missing"));
}

TEST_F(StorageTest, TheSameContentNeverGivesTheSameBytesAndShowsNoKey) {
    file.Save("PlayerGold", 1);
    const std::string first = ReadFile(path).value();
    // Saves exactly what is there already, and the bytes must differ even so.
    file.SaveRaw(file.LoadRaw());

    EXPECT_NE(ReadFile(path), first);
    EXPECT_THAT(first, Not(HasSubstr("PlayerGold")));
}

TEST_F(StorageTest, AFileWithAnyByteChangedOrCutShortIsKeptAsideAndNotBelieved) {
    file.Save("gold", 120);
    const std::string good = ReadFile(path).value();
    // One byte too many, then for each position a copy cut off there and one with a flipped bit:
    // 2n + 1 copies for n bytes.
    std::vector<std::string> copies{good + '\0'};
    for (std::size_t index = 0; index < good.size(); ++index) {
        copies.push_back(good.substr(0, index));
        copies.push_back(good);
        copies.back()[index] ^= 1;
    }

    for (std::size_t index = 0; index < copies.size(); ++index) {
        Overwrite(path, copies[index]);
        ASSERT_FALSE(Reopened().KeyExists("gold"));
        // The numbers go on from copy to copy, so no damaged file replaces an earlier one.
        ASSERT_EQ(ReadFile(fmt::format("{}.damaged-{}", path.string(), index + 1)), copies[index]);
    }
    EXPECT_EQ(log.warnings.size(), copies.size());
}

TEST_F(StorageTest, AWriteUnderTheWrongPasswordKeepsTheOtherFile) {
    file.Save("gold", 120);
    // The second password cannot read the existing file, which therefore has to be set aside
    // before the write.
    files.Open({settings.path, "another"}).Save("gold", 0);

    EXPECT_EQ(SaveFile(path.string() + ".damaged-1", settings.password).Load<int>("gold"), 120);
}

TEST_F(StorageTest, RawContentMovesToAFileWithAnotherPassword) {
    file.Save("gold", 120);
    ASSERT_TRUE(files.Open({"user", "other"}).SaveRaw(file.LoadRaw()));

    EXPECT_EQ(SaveFile(folder.Path() / "user", "other").LoadRaw(), file.LoadRaw());
    // Valid JSON is not enough: an array holds no keys, so it is refused and the old values stay.
    EXPECT_FALSE(file.SaveRaw("[1]"));
    EXPECT_EQ(file.Load<int>("gold"), 120);
}

TEST_F(StorageTest, AFileReplacedOrDeletedFromOutsideIsNoticed) {
    file.Save("gold", 1);
    // Written through another handle, so `file` still holds 1 in memory until LookAgain.
    Reopened().Save("gold", 2);
    files.LookAgain();
    EXPECT_EQ(file.Load<int>("gold"), 2);

    Reopened().Save("level", 9);
    // No LookAgain this time: Save itself has to notice the newer file, or writing its old values
    // would lose the level.
    file.Save("gold", 3);
    EXPECT_EQ(Reopened().Load<int>("level"), 9);

    fs::remove(path);
    files.LookAgain();
    EXPECT_FALSE(file.KeyExists("gold"));
}

TEST_F(StorageTest, AFullDiskKeepsTheOldFileAndTheNewValuesUntilThereIsRoom) {
    file.Save("gold", 1);
    {
        const FullDisk full;
        file.Save("gold", 2);
        file.Save("level", 3);
    }
    // Must not fall back to the older file on disk, as memory holds values that were never
    // written.
    files.LookAgain();
    EXPECT_EQ(file.Load<int>("gold"), 2);
    EXPECT_EQ(Reopened().Load<int>("gold"), 1);
    // Two saves failed, but one warning is enough.
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("cannot be written")));
    // The failed writes leave no half-written file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

    // The level is unchanged in memory, yet this save has to write, and it brings the waiting gold
    // along.
    file.Save("level", 3);
    EXPECT_EQ(Reopened().All(), file.All());
}

TEST_F(StorageTest, WithoutAUsableFolderTheValuesLiveInMemory) {
    Overwrite(folder.Path() / "blocked", "");
    // The parent is a plain file, so the folder cannot be created.
    SaveFiles homeless(folder.Path() / "blocked" / "data");
    homeless.Open(settings).Save("gold", 2);
    homeless.LookAgain();

    EXPECT_EQ(homeless.Open(settings).Load<int>("gold"), 2);
    // True for a file that exists in memory alone, so callers need not know about the missing
    // folder.
    EXPECT_TRUE(homeless.FileExists(settings.path));
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(StorageTest, AKillWhileSavingLeavesAWholeFile) {
    file.Save("count", 0);
    Random random;
    for (int round = 0; round < Rounds(30, 500); ++round) {
        const std::optional<FileStamp> before = StampOf(path);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child never leaves this loop; in the parent `writer` is positive and the loop does
        // not run.
        for (int count = 1; writer == 0; ++count) file.Save("count", count);

        // The writer gets a random way past its first write.
        while (StampOf(path) == before) {
        }
        // Asking for the stamp up to 2000 times serves as a short delay of random length, so the
        // kill hits different moments of a save.
        for (int delay = random.Integer(0, 2000); delay > 0; --delay) StampOf(path);
        kill(writer, SIGKILL);
        // The writer must be gone before its file is read.
        waitpid(writer, nullptr, 0);
        // The child counts from 1, so 0 means that the file was missing, unreadable or never
        // replaced.
        ASSERT_GT(Reopened().Load("count", 0), 0);
    }
}

TEST_F(StorageTest, OnlyAReadableCopyIsRestored) {
    file.Save("gold", 1);
    const std::string copy = ReadFile(path).value();
    file.Save("gold", 2);

    EXPECT_FALSE(file.Restore(""));
    EXPECT_FALSE(file.Restore(copy.substr(1)));
    EXPECT_EQ(Reopened().Load<int>("gold"), 2);

    // Find returns the file that is already open, so `file` sees the restored value too.
    EXPECT_TRUE(files.Find(path)->Restore(copy));
    EXPECT_EQ(file.Load<int>("gold"), 1);
    // The copy is put back byte for byte and not encoded anew.
    EXPECT_EQ(ReadFile(path), copy);
}

TEST_F(StorageTest, DamagedPreferencesAreKeptAsideAndStartAfresh) {
    int number = 0;
    // Neither empty, cut short nor of the wrong shape may pass. 4294967296 is 2 to the 32nd and
    // too large for a 32-bit int, and 1e300 is beyond a float.
    for (const std::string text : {"", "{\"a\": 1", "[]", "{\"a\": null}", "{\"a\": 4294967296}", "{\"a\": 1e300}"}) {
        Preferences preferences(folder.Path());
        // The file is damaged after the object was made, so the Save below is what has to find
        // out.
        Overwrite(preferences.FullPath(), text);
        preferences.Save("sound", false);

        EXPECT_EQ(Preferences(folder.Path()).All(), (ValueFile::Values{{"sound", false}}));
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", preferences.FullPath().string(), ++number)), text);
    }
}

}  // namespace
}  // namespace Korvane
