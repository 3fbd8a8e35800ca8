/*
 * Changes which list owns an object, through Link and Unlink, and runs the hooks that must follow.
 * Destruction is put off: Doom only marks and queues, and DestroyDoomed later deactivates the
 * queued trees, runs their hooks and frees them. Loads wait in a queue too, and AdvanceLoads
 * brings in the front one through SwapIn, which copies the scene's stored contents. An object's
 * scene is the number on its root; a root with NoScene is a template, which cannot be moved or
 * destroyed.
 */
#include "engine/scene/SceneGraph.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Korvane {
namespace {

constexpr float ReadyProgress = 0.9f;

// Takes only the fields in the type's description, so run-time state such as `created` starts
// afresh in a copy.
void CopyFields(const Object& from, Object& to) {
    for (const auto& field : from.Type()->fields) field->Copy(&from, &to);
}

}  // namespace

std::unique_ptr<SceneObject> SceneGraph::Copy(const SceneObject& original) {
    CopyMap copies;
    // References are remapped in a second pass, because a field may point to an object that is
    // copied later.
    std::unique_ptr<SceneObject> copy = CopyTree(original, copies);
    RemapTree(*copy, copies);
    return copy;
}

std::unique_ptr<SceneObject> SceneGraph::CopyTree(const SceneObject& original, CopyMap& copies) {
    auto copy = std::make_unique<SceneObject>("");
    CopyFields(original, *copy);
    copies.Add(original, *copy);
    for (const auto& component : original.components) {
        Component& twin = copy->Attach(*component->Type());
        CopyFields(*component, twin);
        copies.Add(*component, twin);
    }
    for (const auto& child : original.children) copy->Adopt(CopyTree(*child, copies));
    return copy;
}

void SceneGraph::RemapTree(SceneObject& copy, const CopyMap& copies) {
    for (const auto& component : copy.components)
        component->Type()->Remap(static_cast<Object*>(component.get()), copies);
    for (const auto& child : copy.children) RemapTree(*child, copies);
}

void SceneGraph::RunActivationHooks(const std::vector<Component*>& components) {
    for (Component* component : components) component->EnsureCreated();
    // A separate loop, so that an enable hook finds the other components of the batch already
    // created.
    for (Component* component : components) component->SyncLive();
}

SceneObject& SceneGraph::Link(std::unique_ptr<SceneObject> object, SceneObject* parent, int scene) {
    object->scene = scene;
    object->InvalidatePose();
    return parent ? parent->Adopt(std::move(object)) : *roots.emplace_back(std::move(object));
}

std::unique_ptr<SceneObject> SceneGraph::Unlink(SceneObject& object) {
    auto& siblings = object.parent ? object.parent->children : roots;
    // Young objects come and go most, and they are at the back.
    const auto place = std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& it) { return it.get() == &object; });
    std::unique_ptr<SceneObject> owned = std::move(*place);
    // A reverse iterator's base is one past its element, so the base of the next one is the
    // element itself.
    siblings.erase(std::next(place).base());
    object.parent = nullptr;
    return owned;
}

SceneObject& SceneGraph::Insert(std::unique_ptr<SceneObject> object, SceneObject* parent, std::optional<Pose> pose) {
    SceneObject& inserted = Link(std::move(object), parent, active ? active->number : Lasting.number);
    // Comes before activation, so that the hooks see the final pose.
    if (pose) inserted.SetPose(pose->position, pose->rotation);
    inserted.RefreshActive();
    return inserted;
}

void SceneGraph::Reparent(SceneObject& object, SceneObject* parent, Keep keep) {
    const int scene = SceneOf(object).number;
    if (scene == SceneObject::NoScene || (parent && parent->IsWithin(object))) {
        return Log::Error("\"{}\" cannot be given that parent", object.Name());
    }
    // Read before the move, while the old parent still counts.
    const Pose pose{object.Position(), object.Rotation()};
    const Vec3 scale = object.Scale();
    Link(Unlink(object), parent, scene);
    if (keep == Keep::WorldPose) {
        object.SetPose(pose.position, pose.rotation);
        const Vec3 above = parent ? parent->Scale() : Vec3(1);
        // A world scale of 6 under a parent of scale 2 becomes a local 3. If any axis above is 0,
        // the division is skipped and the local scale stays as it was.
        if (above.x * above.y * above.z != 0) object.SetLocalScale(scale / above);
    }
    object.RefreshActive();
}

void SceneGraph::MoveToScene(SceneObject& object, SceneHandle scene) {
    if (!loadedScenes.contains(scene.number) || SceneOf(object).number == SceneObject::NoScene) return;
    // Made a root first, since only a root's number counts.
    object.SetParent(nullptr);
    object.scene = scene.number;
}

void SceneGraph::Doom(SceneObject& object) {
    if (SceneOf(object).number == SceneObject::NoScene) {
        return Log::Error("the template \"{}\" cannot be destroyed", object.Name());
    }
    if (!std::exchange(object.doomed, true)) doomed.emplace_back(object);
}

void SceneGraph::DestroyDoomed() {
    // Nothing is freed before all hooks of its batch have run, and those may doom more.
    while (!doomed.empty()) {
        const std::vector<Ref<SceneObject>> batch = std::exchange(doomed, {});
        for (const auto& object : batch) {
            // The whole batch is switched off first, so that its disable hooks run before its
            // destroy hooks.
            if (object) object->SetActive(false);
        }
        for (const auto& object : batch) {
            if (object) RunDestructionHooks(*object);
        }
        for (const auto& object : batch) {
            // Freed already if an object above it came earlier in the batch.
            if (!object) continue;
            RunDestructionHooks(*object);  // For whatever the hooks above have moved under it.
            Unlink(*object);
        }
    }
}

void SceneGraph::RunDestructionHooks(SceneObject& object) {
    const auto isDue = [](const Object& candidate) {
        const auto& component = static_cast<const Component&>(candidate);
        return component.created && !component.destroyed;
    };
    std::vector<Handle> due;
    // Goes round again because a hook may create or bring in components. `destroyed` is set before
    // the hooks, so none gets its destroy hook twice.
    do {
        due.clear();
        object.CollectBelow(isDue, Search::IncludeInactive, due);
        for (const Handle handle : due) {
            Component& component = *Ref<Component>(handle);
            // An earlier hook may have moved it out of this tree, and then this pass leaves it
            // alone.
            if (!component.Owner().IsWithin(object)) continue;
            component.destroyed = true;
            component.SyncLive();
            component.OnDestroy();
        }
    } while (!due.empty());
}

void SceneGraph::DestroyRoots(bool includingLasting) {
    // Repeats until nothing is doomed, since destruction hooks may make new roots.
    for (;;) {
        for (const auto& root : roots) {
            if (includingLasting || root->scene != Lasting.number) Doom(*root);
        }
        if (doomed.empty()) return;
        DestroyDoomed();
    }
}

void SceneGraph::DestroyAll() {
    DestroyRoots(true);
}

SceneLoad SceneGraph::RequestLoad(const AssetLibrary::Scene* scene, LoadSceneMode mode) {
    const auto progress = std::make_shared<float>(scene ? 0.f : 1.f);
    if (scene) loads.push_back({scene, mode, progress});
    SceneLoad load;
    load.progress = progress;
    return load;
}

void SceneGraph::AdvanceLoads() {
    if (loads.empty()) return;
    const PendingLoad load = loads.front();
    // The first call finds 0, stores 0.9 and returns; the next finds 0.9 and does the swap.
    if (std::exchange(*load.progress, ReadyProgress) < ReadyProgress) return;
    loads.pop_front();
    SwapIn(*load.scene, load.mode);
    *load.progress = 1;
}

void SceneGraph::SwapIn(const AssetLibrary::Scene& scene, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // A scene that was active still is here, so roots that destruction hooks insert get its
        // number and are destroyed too.
        DestroyRoots(false);
        loadedScenes = {Lasting.number};
        active = &scene;
    }
    loadedScenes.insert(scene.number);

    // The whole scene is in place before its first hook runs.
    const std::unique_ptr<SceneObject> contents = Copy(*scene.contents);
    std::vector<Component*> components;
    // The copied top object is only a container: its children become roots of the world, and it is
    // dropped at the end.
    for (std::unique_ptr<SceneObject>& root : contents->children) {
        root->parent = nullptr;
        Link(std::move(root), nullptr, scene.number).PropagateActive(true, components);
    }
    RunActivationHooks(components);
}

}  // namespace Korvane
