#pragma once

#include "engine/assets/Loader.h"

namespace Korvane {

/// Makes the objects and components of one template or scene, and queues their fields with the loader.
class TemplateBuilder {
public:
    explicit TemplateBuilder(Loader& activeLoader) : loader(activeLoader) {}

    std::unique_ptr<SceneObject> BuildTemplate(const std::string& id, const Node& body);
    /// A nameless object whose children are the scene's roots.
    std::unique_ptr<SceneObject> BuildScene(const Node& body);

private:
    /// Adds what `body` says to `object`. `root` is the object that the document holding `body` describes.
    void Apply(const Node& body, SceneObject& object, SceneObject& root);
    void Extend(const Node& baseId, SceneObject& object);
    void ApplyComponents(const Node& components, SceneObject& object, SceneObject& root);
    void ApplyChildren(const Node& children, SceneObject& object, SceneObject& root);

    Loader& loader;
    std::set<const Node*> unfinished;  ///< The templates being applied, to notice one that contains itself.
};

}  // namespace Korvane
