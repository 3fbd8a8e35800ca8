/*
 * Turns what a node says into the asset, object, component, layer or file content that it means.
 * Ids, layers and files are looked up through the loader, while paths are walked from self or
 * root. A miss fails at the node's line, so callers receive a usable result and need no null
 * check.
 */
#include "engine/assets/Reader.h"

#include <fmt/core.h>

#include "engine/assets/Loader.h"
#include "engine/scene/Component.h"

namespace Korvane {

Asset& Reader::ResolveAsset(const Node& node, Wanted wanted) {
    if (node.IsMap()) {
        Asset& asset = loader.InlineAsset(node, wanted);
        // The map may name a class of its own, so the result still has to be compared with the
        // wanted one.
        if (wanted.matches(asset)) return asset;
        node.Fail(fmt::format("expected a {}, found a {}", PlainName(wanted.type), asset.Type()->name));
    }
    // A list or an empty value skips the lookup, so that the message below asks for an id and not
    // just for a text.
    Asset* asset = node.IsScalar() ? loader.library.Find(node.Text(), wanted.matches) : nullptr;
    if (!asset) node.FailExpecting(fmt::format("the id of a {}", PlainName(wanted.type)));
    return *asset;
}

SceneObject& Reader::ResolveObject(const Node& node) const {
    const std::string& text = node.Text();
    // The first character decides: "Door" is a template id, and a child of that name must be
    // written "./Door".
    if (!text.starts_with('.') && !text.starts_with('/')) {
        const Ref<SceneObject> found = loader.library.FindTemplate(text);
        if (!found) node.FailExpecting("the id of a template, or a path that begins with \".\" or \"/\"");
        return *found;
    }
    // Without an object there is nowhere to start a path. Only self is tested, so whoever passes a
    // self must pass a root too.
    if (!self) node.FailExpecting("the id of a template");
    const Ref<SceneObject> found = (text.starts_with('/') ? root : self)->FindPath(text);
    // The nameless top of a scene is not part of it.
    if (!found || found->Name().empty()) node.Fail(fmt::format("there is no object at \"{}\"", text));
    return *found;
}

Object& Reader::ResolveSceneThing(const Node& node, Wanted wanted) const {
    SceneObject& object = ResolveObject(node);
    // The object is tried before its components, so a wanted SceneObject is answered here.
    if (wanted.matches(object)) return object;
    for (const auto& component : object.Components()) {
        if (wanted.matches(*component)) return *component;
    }
    node.FailExpecting(fmt::format("an object with a {}", PlainName(wanted.type)));
}

Layer Reader::ResolveLayer(const Node& node) const {
    if (!loader.layers.contains(node.Text())) node.FailExpecting("the name of a declared layer");
    return Layer(node.Text());
}

std::string Reader::ReadFile(const Node& node) const {
    std::optional<std::string> content = loader.documents.ReadFile(node.Text());
    if (!content) node.FailExpecting("the name of a file among the assets");
    return std::move(*content);
}

}  // namespace Korvane
