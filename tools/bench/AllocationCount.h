#pragma once

#include <cstdint>

namespace Korvane {

/// How often this thread has called `operator new`.
std::int64_t AllocationCount();

}  // namespace Korvane
