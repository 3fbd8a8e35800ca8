#pragma once

#include <cstdlib>
#include <string>

#include "engine/core/Random.h"

// For tests that try many random cases.

namespace Korvane {

/// How many cases to try: a few as a rule, and many when scripts/soak.sh asks for it.
inline int Rounds(int few, int many) {
    return std::getenv("RUNVALE_SOAK") ? many : few;
}

/// `text` with one random fault: a changed byte, an odd value in place of a word, or a line lost, doubled or cut short.
std::string Mutated(std::string text, Random& random);

}  // namespace Korvane
