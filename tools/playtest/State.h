#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Korvane::Runvale {

class Playtest;

using Json = nlohmann::ordered_json;

/// What the driver answers every command with.
Json DescribeState(const Playtest& playtest);

}  // namespace Korvane::Runvale
