#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/World.h"

namespace Korvane {
namespace {

SceneGraph& Graph() {
    return World::Current().Graph();
}

template <class Key, class Member>
SceneLoad LoadSceneBy(Member member, Key key, LoadSceneMode mode) {
    const auto& scenes = Assets().Scenes();
    const auto scene = std::ranges::find(scenes, key, member);
    if (scene == scenes.end()) Log::Error("there is no scene {}", key);
    return Graph().RequestLoad(scene == scenes.end() ? nullptr : &*scene, mode);
}

}  // namespace

float SceneLoad::Progress() const {
    return progress ? *progress : 0;
}

SceneLoad LoadSceneAsync(int number, LoadSceneMode mode) {
    return LoadSceneBy(&AssetLibrary::Scene::number, number, mode);
}

SceneLoad LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return LoadSceneBy(&AssetLibrary::Scene::name, name, mode);
}

SceneHandle ActiveScene() {
    const AssetLibrary::Scene* scene = Graph().ActiveScene();
    return scene ? SceneHandle{scene->number} : SceneHandle{};
}

std::string_view ActiveSceneName() {
    const AssetLibrary::Scene* scene = Graph().ActiveScene();
    return scene ? std::string_view(scene->name) : std::string_view();
}

SceneHandle SceneOf(const SceneObject& object) {
    return SceneGraph::SceneOf(object);
}

void MoveToScene(SceneObject& object, SceneHandle scene) {
    Graph().MoveToScene(object, scene);
}

void KeepAcrossLoads(SceneObject& object) {
    MoveToScene(object, SceneGraph::Lasting);
}

std::vector<Ref<SceneObject>> RootObjects() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : Graph().Roots()) roots.emplace_back(*root);
    return roots;
}

Ref<SceneObject> CreateObject(std::string name, Ref<SceneObject> parent) {
    return Graph().Insert(std::make_unique<SceneObject>(std::move(name)), parent.Get());
}

Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parent) {
    return Graph().Insert(SceneGraph::Copy(original), parent.Get());
}

Ref<SceneObject> Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    return Graph().Insert(SceneGraph::Copy(original), parent.Get(), SceneGraph::Pose{position, rotation});
}

}  // namespace Korvane
