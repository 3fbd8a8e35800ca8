#pragma once

#include <string>
#include <string_view>

namespace Korvane {

/// `text` percent-encoded, so that it stays one value in the query of an address.
std::string QueryValue(std::string_view text);

}  // namespace Korvane
