#pragma once

#include <filesystem>
#include <typeinfo>

#include "engine/assets/Node.h"
#include "engine/core/Object.h"
#include "engine/scene/Layer.h"

namespace Korvane {

class Asset;
class Loader;
class SceneObject;

/// The class that a reference must have, for looking its target up and for saying what was expected.
struct Wanted {
    const std::type_info& type;
    bool (*matches)(const Object&);

    template <class T>
    static Wanted Of() {
        return {typeid(T), Is<T>};
    }
};

/// Resolves what the values of one definition refer to. While it is in use every asset, object and component exists,
/// but their fields may not have been read yet: look at those in `OnLoaded`.
class Reader {
public:
    /// `self` carries the component being read and `root` is the top of the document that authored the value.
    Reader(Loader& activeLoader, SceneObject* selfObject, SceneObject* rootObject)
        : loader(activeLoader), self(selfObject), root(rootObject) {}

    /// An id, or a map that defines a nameless asset on the spot (with `type` unless the wanted class is the one).
    Asset& ResolveAsset(const Node& node, Wanted wanted);
    /// ".", "./Child" or "../Sibling" from the component's object, "/" or "/Child" from the document's top, or the
    /// id of a template.
    SceneObject& ResolveObject(const Node& node) const;
    /// That object itself, or its first component of the wanted class.
    Object& ResolveSceneThing(const Node& node, Wanted wanted) const;
    Layer ResolveLayer(const Node& node) const;
    /// The content of a file named relative to the assets folder.
    std::string ReadFile(const Node& node) const;

private:
    Loader& loader;
    SceneObject* self;
    SceneObject* root;
};

}  // namespace Korvane
