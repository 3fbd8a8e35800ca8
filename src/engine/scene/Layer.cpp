/*
 * Gives each new name the next free index, starting with "Default" at 0; a 33rd name is a fatal
 * error.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Korvane {

Layer::Layer(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    index = static_cast<std::uint8_t>(std::ranges::find(names, name) - names.begin());
    if (index == Limit) Log::Fatal("too many layers");
    if (index == names.size()) names.emplace_back(name);
}

}  // namespace Korvane
