#pragma once

#include "engine/assets/Documents.h"

namespace Korvane::Runvale {

/// Turns a `pattern` document, which draws a piece as rows of characters, into a template with a cell for each of them
/// and the entrance masks of its two edges.
Node ExpandPatternPicture(const Document& piece, const Documents& documents);

}  // namespace Korvane::Runvale
