#pragma once

#include <deque>
#include <optional>
#include <set>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Scenes.h"

namespace Korvane {

/// Owns the trees of all loaded scenes, and makes every change to who owns an object.
class SceneGraph {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    /// The scene of objects that outlive loads.
    static constexpr SceneHandle Lasting{-1};

    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);
    static SceneHandle SceneOf(const SceneObject& object) { return {object.Root().scene}; }
    /// Tells components whose objects have just become active or inactive: creation hooks first, then the others.
    static void RunActivationHooks(const std::vector<Component*>& components);

    /// Puts a new tree into the world and runs its hooks.
    SceneObject& Insert(std::unique_ptr<SceneObject> object, SceneObject* parent, std::optional<Pose> pose = {});
    void Reparent(SceneObject& object, SceneObject* parent, Keep keep);
    void MoveToScene(SceneObject& object, SceneHandle scene);

    void Doom(SceneObject& object);
    void DestroyDoomed();
    void DestroyAll();

    /// `scene` may be null, for a load that has failed.
    SceneLoad RequestLoad(const AssetLibrary::Scene* scene, LoadSceneMode mode);
    void AdvanceLoads();
    const AssetLibrary::Scene* ActiveScene() const { return active; }

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }

private:
    struct PendingLoad {
        const AssetLibrary::Scene* scene;
        LoadSceneMode mode;
        std::shared_ptr<float> progress;
    };

    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, CopyMap& copies);
    static void RemapTree(SceneObject& copy, const CopyMap& copies);
    static void RunDestructionHooks(SceneObject& object);

    SceneObject& Link(std::unique_ptr<SceneObject> object, SceneObject* parent, int scene);
    std::unique_ptr<SceneObject> Unlink(SceneObject& object);
    void DestroyRoots(bool includingLasting);
    void SwapIn(const AssetLibrary::Scene& scene, LoadSceneMode mode);

    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<Ref<SceneObject>> doomed;
    std::deque<PendingLoad> loads;
    std::set<int> loadedScenes{Lasting.number};
    const AssetLibrary::Scene* active = nullptr;
};

}  // namespace Korvane
