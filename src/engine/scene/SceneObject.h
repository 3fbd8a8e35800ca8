#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TypeInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Layer.h"

namespace Korvane {

class Component;

/// Whether a search goes into children that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// What re-parenting leaves as it is.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene tree: a pose, children and components. The world owns it; hold it by `Ref`.
///
/// A template is a tree of the same objects that belongs to no scene: its components can be read and it can be
/// copied, but it is never active and none of its hooks run.
class SceneObject final : public Object {
public:
    static void Describe(Fields<SceneObject>& fields);

    explicit SceneObject(std::string objectName);
    ~SceneObject() override;

    const std::string& Name() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool HasTag(std::string_view value) const { return tag == value; }
    bool HasAnyTag(const std::vector<std::string>& tags) const;
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }

    /// Whether this object and all above it are switched on, in a scene.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    /// Creation, enable and disable hooks run inside this call.
    void SetActive(bool value);

    /// Removes the object and its children at the end of the frame; until then they work as before.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Whether this object or one above it goes at the end of the frame.
    bool IsDoomed() const;

    // The tree

    Ref<SceneObject> Parent() const { return parent; }
    /// The object becomes the last child; without a parent it stays in the scene that it was in.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A copy of the list, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// The first direct child of that name, active or not.
    Ref<SceneObject> FindChild(std::string_view childName) const;
    /// Follows names and ".." separated by slashes, such as "Body/Head".
    Ref<SceneObject> FindPath(std::string_view path) const;
    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    // The pose. Values without "Local" are in world space.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const;
    /// Negative along mirrored axes. Exact unless an unevenly scaled parent skews the object.
    Vec3 Scale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetPose(Vec3 position, Quat rotation);
    /// Turns the forward axis to `point`; does nothing when the object stands there.
    void LookAt(Vec3 point);
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Up() const { return Rotation() * Axis::Up; }

    /// From local to world space.
    const Mat4& Matrix() const {
        if (poseStale) RefreshPose();
        return matrix;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Components. `T` may be a class, a base class or an interface. Searches begin with this object itself.

    /// The new component's creation and enable hooks run inside this call.
    template <class T>
    Ref<T> Add() {
        return Ref<T>(AddComponent(TypeOf<T>()));
    }
    template <class T>
    Ref<T> Find() const {
        return Ref<T>(FindHere(Is<T>));
    }
    template <class T>
    Ref<T> FindInChildren(Search search = Search::ActiveOnly) const {
        return Ref<T>(FindBelow(Is<T>, search));
    }
    template <class T>
    Ref<T> FindInParents() const {
        return Ref<T>(FindAbove(Is<T>));
    }
    /// In hierarchy order.
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Handle> found;
        CollectBelow(Is<T>, search, found);
        return std::vector<Ref<T>>(found.begin(), found.end());
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Runs the operation of that name, without arguments, on every component that has one. False when none has.
    bool CallByName(std::string_view operation);

private:
    friend class Component;
    friend class SceneGraph;
    friend class TemplateBuilder;

    using Matches = bool (*)(const Object&);

    Handle AddComponent(const TypeInfo& componentType);
    Component& Attach(const TypeInfo& componentType);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    Handle FindHere(Matches matches) const;
    Handle FindBelow(Matches matches, Search search) const;
    Handle FindAbove(Matches matches) const;
    void CollectBelow(Matches matches, Search search, std::vector<Handle>& found) const;
    const SceneObject& Root() const;

    void RefreshActive();
    void PropagateActive(bool parentActive, std::vector<Component*>& changed);
    void InvalidatePose();
    void RefreshPose() const;

    static constexpr int NoScene = -2;

    std::string name;
    std::string tag;
    Layer layer;
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;
    mutable bool poseStale = true;
    int scene = NoScene;  ///< Counts for roots only.
    std::uint32_t deactivations = 0;

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    Vec3 localScale{1};
    mutable Mat4 matrix{1};
};

}  // namespace Korvane
