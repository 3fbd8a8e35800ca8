#pragma once

#include <string_view>

namespace Korvane::Runvale {

class Playtest;

/// Looks the line's first word up and hands the rest to that command. Throws `CommandError`.
void RunCommand(Playtest& playtest, std::string_view line);

/// A whole number from 0 up. Throws `CommandError` for any other text.
int ParseCount(std::string_view text);

}  // namespace Korvane::Runvale
