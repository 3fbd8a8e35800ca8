#pragma once

#include "platform/storage/ValueFile.h"

namespace Korvane {

/// The values that belong to the device and not to a player, in plain text. Reach it as `Service<Preferences>()`.
class Preferences : public ValueFile {
public:
    explicit Preferences(const std::filesystem::path& dataFolder) : ValueFile(dataFolder / "preferences.json") {}
};

}  // namespace Korvane
