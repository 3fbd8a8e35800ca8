/*
 * Sets an asset's id and, with it, the name cut from its end.
 */
#include "engine/assets/Asset.h"

namespace Korvane {

void Asset::SetId(std::string value) {
    id = std::move(value);
    // Without a slash, `npos + 1` wraps to 0 and the name is the whole id.
    name = id.substr(id.rfind('/') + 1);
}

}  // namespace Korvane
