#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Korvane {

/// All data assets, templates and scene descriptions, built and checked. The game's rules reach assets through their
/// fields; looking one up by id is for start-up, tools and tests.
class AssetLibrary {
public:
    struct Scene {
        int number;
        std::string name;
        std::unique_ptr<SceneObject> contents;  ///< Its children are the scene's roots.
    };

    /// Assets of unrelated classes may share an id.
    template <class T>
    T* Find(std::string_view id) const {
        return static_cast<T*>(Find(id, Is<T>));
    }

    /// In the order of their files, those written inline last.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (const auto& asset : assets) {
            if (Is<T>(*asset)) found.push_back(static_cast<T*>(asset.get()));
        }
        return found;
    }

    Ref<SceneObject> FindTemplate(std::string_view id) const;
    const auto& Templates() const { return templates; }
    const std::vector<Scene>& Scenes() const { return scenes; }

private:
    friend class Loader;
    friend class Reader;

    Asset* Find(std::string_view id, bool (*matches)(const Object&)) const;

    std::vector<std::unique_ptr<Asset>> assets;
    std::multimap<std::string, Asset*, std::less<>> assetsById;
    std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> templates;
    std::vector<Scene> scenes;
};

/// The current world's library.
const AssetLibrary& Assets();

}  // namespace Korvane
