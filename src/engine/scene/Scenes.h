#pragma once

#include <string_view>

#include "engine/scene/Component.h"

// Making scene objects and loading scenes, in the current world.
namespace Korvane {

/// A scene, known by its number in the scene list whether it is loaded or not.
struct SceneHandle {
    int number = -1;

    friend bool operator==(SceneHandle, SceneHandle) = default;
};

enum class LoadSceneMode { Single, Additive };

/// A load under way. It is swapped in at the start of a later frame, in the order in which loads were asked for.
class SceneLoad {
public:
    /// 0.9 once the scene is ready to be swapped in, 1 once it has been.
    float Progress() const;
    bool IsDone() const { return Progress() >= 1; }

private:
    friend class SceneGraph;
    std::shared_ptr<const float> progress;
};

/// An unknown scene is logged as an error, and the load counts as done.
SceneLoad LoadSceneAsync(int number, LoadSceneMode mode = LoadSceneMode::Single);
SceneLoad LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

/// The scene loaded last in single mode; new objects belong to it.
SceneHandle ActiveScene();
std::string_view ActiveSceneName();
SceneHandle SceneOf(const SceneObject& object);
/// Makes `object` a root of `scene`. Does nothing while that scene is not loaded.
void MoveToScene(SceneObject& object, SceneHandle scene);
/// Makes `object` a root that no scene load removes.
void KeepAcrossLoads(SceneObject& object);

/// The roots of all scenes, oldest first.
std::vector<Ref<SceneObject>> RootObjects();

/// Every `T` in the world. It walks all objects: for tools and rare events.
template <class T>
std::vector<Ref<T>> FindAllInWorld(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : RootObjects()) {
        if (search == Search::ActiveOnly && !root->IsActive()) continue;
        const std::vector<Ref<T>> below = root->FindAllInChildren<T>(search);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

Ref<SceneObject> CreateObject(std::string name, Ref<SceneObject> parent = {});

// Copies a template or a live object with its children and the authored fields of its components. References that
// pointed inside the original point inside the copy. Creation and enable hooks run last, inside the call.

/// The copy has the original's local pose, under `parent` if there is one.
Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parent = {});
/// The copy has the given world pose.
Ref<SceneObject> Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Ref<SceneObject> parent = {});

/// Copies the object that carries `original` in one of the ways above and returns the copy's `T`.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(const T& original, const Placement&... placement) {
    return Instantiate(original.Owner(), placement...)->template Find<T>();
}

}  // namespace Korvane
