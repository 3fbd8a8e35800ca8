#pragma once

#include <filesystem>
#include <string>

namespace Korvane {

/// The random identifier of a data folder, made on first use. The guest's save file cannot be found without it, so it
/// is kept in two files, and one that is damaged or missing is made again from the other.
std::string LoadOrMakeIdentifier(const std::filesystem::path& dataFolder);

}  // namespace Korvane
