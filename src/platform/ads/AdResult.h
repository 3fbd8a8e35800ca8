#pragma once

namespace Korvane {

enum class AdResult { Failed, Skipped, Finished };

}  // namespace Korvane
