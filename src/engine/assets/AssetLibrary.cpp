/*
 * Looks up built assets and templates by id, and gives null where nothing fits.
 */
#include "engine/assets/AssetLibrary.h"

namespace Korvane {

Asset* AssetLibrary::Find(std::string_view id, bool (*matches)(const Object&)) const {
    // Equal ids keep their order of insertion, so the earliest match wins.
    for (auto [entry, end] = assetsById.equal_range(id); entry != end; ++entry) {
        if (matches(*entry->second)) return entry->second;
    }
    return nullptr;
}

Ref<SceneObject> AssetLibrary::FindTemplate(std::string_view id) const {
    const auto found = templates.find(id);
    return found == templates.end() ? nullptr : found->second.get();
}

}  // namespace Korvane
