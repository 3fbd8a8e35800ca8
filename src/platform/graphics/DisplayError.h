#pragma once

#include <stdexcept>

namespace Korvane {

/// This machine cannot show the game: it has no display, no OpenGL ES 3 or no font. The text is one line for the
/// player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Korvane
