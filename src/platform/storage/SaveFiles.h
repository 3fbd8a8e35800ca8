#pragma once

#include <memory>

#include "platform/storage/SaveFile.h"

namespace Korvane {

/// Which save file to read and write, and with what password.
struct SaveFileSettings {
    std::string path;  ///< A file name in the data folder.
    std::string password;
};

/// The save files in the data folder. Reach it as `Service<SaveFiles>()`.
class SaveFiles {
public:
    explicit SaveFiles(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {}

    /// Touches no disk and is cheap enough for every read. Use the result at once instead of keeping it.
    SaveFile& Open(const SaveFileSettings& settings);
    /// A file that has been opened before, or null.
    SaveFile* Find(const std::filesystem::path& fullPath) const;

    /// A file whose values so far are only in memory, because it could not be written, counts too.
    bool FileExists(std::string_view name) const;

    /// Has the next read of each file check whether it was replaced from outside.
    void LookAgain();

private:
    std::filesystem::path folder;
    std::map<std::string, std::unique_ptr<SaveFile>, std::less<>> files;
};

}  // namespace Korvane
