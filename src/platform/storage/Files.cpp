/*
 * Wraps POSIX file calls so that failures come back as an error code, an empty optional or false.
 * A write goes to a draft beside the target, which is synced and then renamed over it while a lock
 * on the folder is held. Stamps built from `stat` let a caller notice a changed file without
 * reading it, and also show `SetAside` which names are taken.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "engine/core/Log.h"

namespace Korvane {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
constexpr std::size_t ReadChunkSize = 4096;
constexpr mode_t OwnerOnly = 0600;

// Owns one descriptor and closes it at the end of the scope. Copying is deleted because two owners
// would close the same number twice, and the second close could hit a file opened since. The mode
// matters only when `O_CREAT` makes a new file.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, OwnerOnly)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(number);
    }

    bool IsOpen() const { return number >= 0; }

    const int number;
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(const fs::path& file, std::string_view content) {
    const Descriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!output.IsOpen()) return LastError();
    // `write` may take fewer bytes than it was given, so the loop drops what was taken and goes
    // on: 4096 written out of 10000 leaves 5904.
    while (!content.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(output.number, content.data(), content.size()));
        if (written < 0) return LastError();
        content.remove_prefix(written);
    }
    // The content has to reach the disk before the caller renames the draft, or a power cut could
    // leave the final name on an incomplete file.
    return fdatasync(output.number) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::optional<FileStamp> StampOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return FileStamp{status.st_ino, status.st_size,
                     status.st_mtim.tv_sec * NanosecondsPerSecond + status.st_mtim.tv_nsec};
}

std::optional<std::string> ReadFile(const fs::path& file) {
    const Descriptor input(file, O_RDONLY);
    if (!input.IsOpen()) return std::nullopt;
    std::string content;
    std::array<char, ReadChunkSize> chunk;
    // `read` gives 0 at the end, which ends the loop. An error gives -1, which enters the body and
    // discards what was read so far. An empty file yields an empty string, not an empty optional.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(input.number, chunk.data(), chunk.size()))) {
        if (count < 0) return std::nullopt;
        content.append(chunk.data(), count);
    }
    return content;
}

std::error_code WriteFileAtomically(const fs::path& file, std::string_view content) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) return error;

    // The draft has a fixed name so that killed writes leave no litter; the lock keeps two games from sharing it.
    const Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
    // Waits for any other holder. The lock goes when `folder` is closed on return, so it covers
    // the draft, the rename and the sync. When the folder cannot be opened, the write goes on
    // without it.
    if (folder.IsOpen()) flock(folder.number, LOCK_EX);
    const fs::path draft = file.string() + ".tmp";

    error = WriteAndSync(draft, content);
    if (!error) fs::rename(draft, file, error);
    if (error) {
        unlink(draft.c_str());
        return error;
    }
    // The rename is the folder's change, and only syncing the folder makes it outlast a power cut.
    if (folder.IsOpen() && fsync(folder.number) != 0) return LastError();
    return {};
}

bool SetAside(const fs::path& file) {
    fs::path aside;
    int number = 0;
    // A rename would silently replace an existing file, so the number rises until no file has that
    // name: with `a.damaged-1` present, `a` becomes `a.damaged-2`.
    do {
        aside = fmt::format("{}.damaged-{}", file.string(), ++number);
    } while (StampOf(aside));

    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        Log::Warning("{} cannot be read and is left as it is: {}", file.string(), error.message());
    } else {
        Log::Warning("{} cannot be read and is kept as {}", file.string(), aside.filename().string());
    }
    return !error;
}

}  // namespace Korvane
