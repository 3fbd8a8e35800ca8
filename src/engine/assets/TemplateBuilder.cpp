/*
 * Builds an object tree by laying bodies over one another: the base first, then the object's own
 * fields, components and children. A base is applied to the very object that extends it, so the
 * later steps find what it made and change that instead of adding a second one. Component values
 * are only queued here, the base's before those of the body that extends it, because they may
 * refer to objects not made yet.
 */
#include "engine/assets/TemplateBuilder.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/Component.h"

namespace Korvane {

std::unique_ptr<SceneObject> TemplateBuilder::BuildTemplate(const std::string& id, const Node& body) {
    auto root = std::make_unique<SceneObject>(id);
    // The body stays in the set after the build, so each template needs a fresh builder: one that
    // had built A would refuse a B that extends A.
    unfinished.insert(&body);
    Apply(body, *root, *root);
    // Only this body's own name counts. If "crate" extends a template named "Box" and gives no
    // name, its root is still called "crate".
    if (const Node* name = body.Find("name")) root->SetName(name->Text());
    return root;
}

std::unique_ptr<SceneObject> TemplateBuilder::BuildScene(const Node& body) {
    // The empty name is what Reader::ResolveObject recognises to refuse a path that ends at this
    // object.
    auto contents = std::make_unique<SceneObject>("");
    if (const Node* children = body.Find("children")) ApplyChildren(*children, *contents, *contents);
    return contents;
}

void TemplateBuilder::Apply(const Node& body, SceneObject& object, SceneObject& root) {
    body.AllowOnly({"extends", "abstract", "name", "tag", "layer", "active", "position", "rotation", "scale",
                    "components", "children"});
    if (const Node* base = body.Find("extends")) Extend(*base, object);

    // An object's own fields refer to nothing, so they need not wait for the second pass.
    Reader reader(loader, &object, &root);
    // A field that the body leaves out keeps the value from the base. The name is skipped because
    // children are found by the name of their key.
    for (const auto& field : object.Type()->fields) {
        const Node* value = field->name == "name" ? nullptr : body.Find(field->name);
        if (value) field->Read(static_cast<Object*>(&object), *value, reader);
    }
    if (const Node* components = body.Find("components")) ApplyComponents(*components, object, root);
    if (const Node* children = body.Find("children")) ApplyChildren(*children, object, root);
}

void TemplateBuilder::Extend(const Node& baseId, SceneObject& object) {
    const auto base = loader.templateBodies.find(baseId.Text());
    if (base == loader.templateBodies.end()) baseId.FailExpecting("the id of a template");
    // Suppose a child of A extends B, and a child of B extends A. The set grows to A, then B, and
    // the second A fails to insert, which ends the recursion.
    if (!unfinished.insert(base->second).second) {
        baseId.Fail(fmt::format("the template \"{}\" contains itself", baseId.Text()));
    }
    // The object is passed as its own root, so "/" in the base's values means this object and not
    // the top of the extending document.
    Apply(*base->second, object, object);
    // Once applied, the same template may be used again, for example by a sibling.
    unfinished.erase(base->second);
}

void TemplateBuilder::ApplyComponents(const Node& components, SceneObject& object, SceneObject& root) {
    for (const auto& [name, values] : components.Entries()) {
        const TypeInfo& type = loader.TypeNamed(name.Text(), name, TypeInfo::Family::Component);
        // An object gets one component of each type here, so naming a type that the base has
        // already attached adds values to that component.
        const auto existing = std::ranges::find(object.components, &type, &Object::Type);
        Component& component = existing == object.components.end() ? object.Attach(type) : **existing;
        // The queue holds addresses, so the nodes and objects must stay in place until the fields
        // are read.
        loader.Queue({&component, &values, &object, &root});
    }
}

void TemplateBuilder::ApplyChildren(const Node& children, SceneObject& object, SceneObject& root) {
    for (const auto& [name, body] : children.Entries()) {
        const Ref<SceneObject> existing = object.FindChild(name.Text());
        Apply(body, existing ? *existing : object.Adopt(std::make_unique<SceneObject>(name.Text())), root);
    }
}

}  // namespace Korvane
