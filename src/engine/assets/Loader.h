#pragma once

#include <deque>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TypeRegistry.h"

namespace Korvane {

/// Fills a library from documents in three passes, so that definitions may refer to each other in any order and in
/// circles: first everything is made, then all fields are read, then everything is checked.
class Loader {
public:
    Loader(const TypeRegistry& knownTypes, const Documents& sources, AssetLibrary& target)
        : types(knownTypes), documents(sources), library(target) {}

    void LoadAll();

private:
    friend class Reader;
    friend class TemplateBuilder;

    struct PendingFields {
        Object* target;
        const Node* values;
        SceneObject* self;
        SceneObject* root;
    };

    void Declare(const Document& document);
    void DeclareLayers(const Node& body);
    void DeclareTemplate(const std::string& id, const Node& body);
    void BuildTemplates();
    void BuildScene(const Document& document);
    void ReadFields();
    void Check();

    const TypeInfo& TypeNamed(const std::string& name, const Node& where, TypeInfo::Family family) const;
    Asset& MakeAsset(const TypeInfo& type, const std::string& id, const Node& body);
    Asset& InlineAsset(const Node& body, const Wanted& wanted);
    void QueueAssetFields(Asset& asset, const Node& body, std::set<const Node*> extending);
    void Queue(PendingFields fields);

    const TypeRegistry& types;
    const Documents& documents;
    AssetLibrary& library;

    std::set<std::string> layers{"Default"};
    std::map<std::string, const Node*> templateBodies;
    /// A template that is used in many places shares the assets written inside it.
    std::map<std::pair<const Node*, int>, Asset*> inlineAssets;
    std::deque<Node> madeNodes;
    std::deque<PendingFields> pending;
    std::vector<Object*> authored;
    std::unordered_map<const Object*, const Node*> lastMention;
};

}  // namespace Korvane
