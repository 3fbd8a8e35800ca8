#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole-file operations for the player's data. None of them throws.
namespace Korvane {

/// Changes whenever a file is written or replaced.
struct FileStamp {
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

/// Nothing when there is no such file.
std::optional<FileStamp> StampOf(const std::filesystem::path& file);

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Whatever happens meanwhile, the file ends up whole, with its old content or the new one. Makes missing folders.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

/// Moves a file that cannot be read to a free name beside it, with a warning. False when it is still in the way.
bool SetAside(const std::filesystem::path& file);

}  // namespace Korvane
