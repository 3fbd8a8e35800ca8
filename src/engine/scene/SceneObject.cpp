/*
 * Builds the scene tree: an object owns its children and components and points back to its parent
 * without owning it. `active` caches whether this object and all above it are switched on, and
 * RefreshActive brings it up to date for the whole subtree before the hooks run. Reparenting and
 * destruction go through the scene graph, which owns the roots. Downward searches go depth first,
 * own components before children.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/World.h"

namespace Korvane {

// SceneGraph copies an object by these fields, so one left out here does not reach the copy.
void SceneObject::Describe(Fields<SceneObject>& fields) {
    fields.Add("name", &SceneObject::name)
        .Add("tag", &SceneObject::tag)
        .Add("layer", &SceneObject::layer)
        .Add("active", &SceneObject::activeSelf)
        .Add("position", &SceneObject::localPosition)
        .Add("rotation", &SceneObject::localRotation)
        .Add("scale", &SceneObject::localScale)
        .Bind("SetActive", &SceneObject::SetActive)
        .Bind("Destroy", &SceneObject::Destroy);
}

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {
    type = &TypeOf<SceneObject>();
}

SceneObject::~SceneObject() = default;

bool SceneObject::HasAnyTag(const std::vector<std::string>& tags) const {
    return std::ranges::find(tags, tag) != tags.end();
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    std::vector<Component*> changed;
    // A root is on only if it belongs to a scene, so templates stay inactive and get no hooks.
    PropagateActive(parent ? parent->active : scene != NoScene, changed);
    SceneGraph::RunActivationHooks(changed);
}

void SceneObject::PropagateActive(bool parentActive, std::vector<Component*>& changed) {
    // What is below depends on the world above only through this object, so without a change here
    // the walk can stop.
    if (active == (parentActive && activeSelf)) return;
    active = !active;
    // A count, so that a remembered value shows a deactivation even after the object is active
    // again.
    if (!active) ++deactivations;
    for (const auto& component : components) changed.push_back(component.get());
    for (const auto& child : children) child->PropagateActive(active, changed);
}

void SceneObject::Destroy() {
    World::Current().Graph().Doom(*this);
}

void SceneObject::DestroyAfter(float seconds) {
    // A plain component carries the timer: it keeps counting while the object is inactive and ends
    // with it.
    Add<Component>()->After(seconds, [self = Ref(*this)] { self->Destroy(); });
}

bool SceneObject::IsDoomed() const {
    // Only the object given to Doom is marked, so whatever is below it has to ask upwards.
    return doomed || (parent && parent->IsDoomed());
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent.Get() != parent) World::Current().Graph().Reparent(*this, newParent.Get(), keep);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    return *children.emplace_back(std::move(child));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    // A list of its own, so that callers may reparent the children as they walk it.
    std::vector<Ref<SceneObject>> list;
    list.reserve(children.size());
    for (const auto& child : children) list.emplace_back(*child);
    return list;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view childName) const {
    const auto child = std::ranges::find(children, childName, &SceneObject::Name);
    return child == children.end() ? nullptr : child->get();
}

Ref<SceneObject> SceneObject::FindPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // "../Door/Lock" goes to the parent, then to its child Door, then to Lock. Empty steps stay in
    // place, so a leading slash also starts here, not at the root.
    const Ref<SceneObject> next = step.empty() || step == "." ? Ref(*this) : step == ".." ? Parent() : FindChild(step);
    return next && slash != std::string_view::npos ? next->FindPath(path.substr(slash + 1)) : next;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

const SceneObject& SceneObject::Root() const {
    return parent ? parent->Root() : *this;
}

// Runs no hooks, so that CopyTree can fill in the fields first. The type must be that of a
// component, since the cast does not check.
Component& SceneObject::Attach(const TypeInfo& componentType) {
    Component& component = *components.emplace_back(static_cast<Component*>(componentType.Create().release()));
    component.owner = this;
    return component;
}

Handle SceneObject::AddComponent(const TypeInfo& componentType) {
    Component& component = Attach(componentType);
    SceneGraph::RunActivationHooks({&component});
    return component.GetHandle();
}

Handle SceneObject::FindHere(Matches matches) const {
    for (const auto& component : components) {
        if (matches(*component)) return component->GetHandle();
    }
    return {};
}

Handle SceneObject::FindBelow(Matches matches, Search search) const {
    Handle found = FindHere(matches);
    for (auto child = children.begin(); found == Handle{} && child != children.end(); ++child) {
        // Tests `activeSelf` rather than `active`, so that the search also works in templates,
        // which are not active. The object where it starts is not tested.
        if ((*child)->activeSelf || search == Search::IncludeInactive) found = (*child)->FindBelow(matches, search);
    }
    return found;
}

Handle SceneObject::FindAbove(Matches matches) const {
    const Handle found = FindHere(matches);
    return found == Handle{} && parent ? parent->FindAbove(matches) : found;
}

// Adds to `found` without clearing it, which lets the recursion share one list.
void SceneObject::CollectBelow(Matches matches, Search search, std::vector<Handle>& found) const {
    for (const auto& component : components) {
        if (matches(*component)) found.push_back(component->GetHandle());
    }
    for (const auto& child : children) {
        if (child->activeSelf || search == Search::IncludeInactive) child->CollectBelow(matches, search, found);
    }
}

bool SceneObject::CallByName(std::string_view operationName) {
    bool called = false;
    // The count is fixed, so components that an operation adds are not called, and the index stays
    // good while the vector grows.
    for (std::size_t index = 0, count = components.size(); index < count; ++index) {
        const Operation* operation = components[index]->Type()->FindOperation(operationName);
        if (!operation || !operation->parameters.empty()) continue;
        operation->Call(*components[index], {});
        called = true;
    }
    return called;
}

}  // namespace Korvane
