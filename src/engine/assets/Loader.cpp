/*
 * Builds the library's assets, templates and scenes from parsed documents, then fills in and
 * checks their fields. Declaring creates the named assets and notes the template bodies; templates
 * and scenes are built from those, and values wait in a queue until all that is done. Many steps
 * keep pointers to document bodies, so the documents must not change during loading.
 */
#include "engine/assets/Loader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/TemplateBuilder.h"

namespace Korvane {
namespace {

bool IsAbstract(const Node& body) {
    const Node* abstract = body.Find("abstract");
    return abstract && abstract->Boolean();
}

}  // namespace

void Loader::LoadAll() {
    for (const Document& document : documents.All()) Declare(document);
    BuildTemplates();
    for (const Document& document : documents.All()) {
        if (document.kind == "scene") BuildScene(document);
    }
    // Waits until declared assets, templates and scenes exist, so an entry may refer to something
    // defined later.
    ReadFields();
    Check();
}

void Loader::Declare(const Document& document) {
    const auto& [kind, id, body] = document;
    if (kind == "scene") return;
    if (kind == "layers") return DeclareLayers(body);
    if (kind == "template") return DeclareTemplate(id, body);
    if (const TypeRegistry::Expander* expander = types.FindDocumentKind(kind)) {
        // An expander may be empty; such a kind is known but declares nothing here. A generated
        // body is stored in `madeNodes` because `templateBodies` keeps only its address.
        if (*expander) DeclareTemplate(id, madeNodes.emplace_back((*expander)(document, documents)));
        return;
    }
    const TypeInfo& type = TypeNamed(kind, body, TypeInfo::Family::Asset);
    // An abstract asset is checked for its type but never made; others reach its body through
    // `extends`.
    if (!IsAbstract(body)) library.assetsById.emplace(id, &MakeAsset(type, id, body));
}

void Loader::DeclareLayers(const Node& body) {
    body.AllowOnly({"names"});
    for (const Node& name : body.At("names").Items()) layers.insert(name.Text());
    // Names from several `layers` documents add up, and the limit holds for the total.
    if (layers.size() > Layer::Limit) body.Fail(fmt::format("there can be {} layers at most", Layer::Limit));
}

void Loader::DeclareTemplate(const std::string& id, const Node& body) {
    // `Documents` already refuses two documents of one kind and id, but an expanded document can
    // still claim the id of a template.
    if (!templateBodies.emplace(id, &body).second) body.Fail(fmt::format("there is already a template \"{}\"", id));
}

void Loader::BuildTemplates() {
    for (const auto& [id, body] : templateBodies) {
        if (!IsAbstract(*body)) library.templates[id] = TemplateBuilder(*this).BuildTemplate(id, *body);
    }
}

void Loader::BuildScene(const Document& document) {
    document.body.AllowOnly({"number", "children"});
    const Node& number = document.body.At("number");
    if (number.Integer() < 0 || std::ranges::count(library.scenes, number.Integer(), &AssetLibrary::Scene::number)) {
        number.FailExpecting("a scene number, 0 or more, that no other scene has");
    }
    library.scenes.push_back({number.Integer(), document.id, TemplateBuilder(*this).BuildScene(document.body)});
}

const TypeInfo& Loader::TypeNamed(const std::string& name, const Node& where, TypeInfo::Family family) const {
    const TypeInfo* type = types.Find(name);
    // The family must fit too: a component's name where an asset is expected fails like an unknown
    // one.
    if (type && type->family == family) return *type;
    const char* expected = family == TypeInfo::Family::Asset ? "data asset" : "component";
    where.Fail(fmt::format("expected a type of {}, found \"{}\"", expected, name));
}

Asset& Loader::MakeAsset(const TypeInfo& type, const std::string& id, const Node& body) {
    // The cast relies on `type` being of the asset family, which both callers ensure through
    // `TypeNamed`.
    Asset& asset = *library.assets.emplace_back(static_cast<Asset*>(type.Create().release()));
    asset.SetId(id);
    QueueAssetFields(asset, body, {});
    return asset;
}

Asset& Loader::InlineAsset(const Node& body, const Wanted& wanted) {
    // A node that is resolved again gives the asset made the first time, not a second one.
    Asset*& asset = inlineAssets[{&body, body.Where().line}];
    if (asset) return *asset;

    const Node* typeName = body.Find("type");
    if (!typeName && !types.Find(PlainName(wanted.type))) body.Fail("expected an entry \"type\"");
    const TypeInfo& type =
        TypeNamed(typeName ? typeName->Text() : PlainName(wanted.type), body, TypeInfo::Family::Asset);
    // "type" is no field of the asset, so it is removed from a copy. The copy must outlive this
    // call, as the queue points to it.
    Node& fields = madeNodes.emplace_back(body);
    fields.Erase("type");
    asset = &MakeAsset(type, type.name, fields);
    return *asset;
}

// Queues the bodies of the whole `extends` chain for one asset, the furthest base first. If C
// extends B and B extends A, the order is A, B, C, and each later reading writes over the earlier
// values.
void Loader::QueueAssetFields(Asset& asset, const Node& body, std::set<const Node*> extending) {
    const Node* extends = body.Find("extends");
    if (extends) {
        // The base is looked up under the asset's own type name, so an asset can extend only one
        // of the same type.
        const Document* base = documents.Find(asset.Type()->name, extends->Text());
        if (!base) extends->FailExpecting(fmt::format("the id of another {}", asset.Type()->name));
        // `extending` holds the bodies passed on the way. With A extending B and B extending A,
        // the third step meets A's body again and fails instead of recursing forever.
        if (!extending.insert(&body).second) extends->Fail(fmt::format("\"{}\" extends itself", base->id));
        QueueAssetFields(asset, base->body, std::move(extending));
    }
    const Node* values = &body;
    if (extends || body.Find("abstract")) {
        Node& own = madeNodes.emplace_back(body);
        own.Erase("extends");
        own.Erase("abstract");
        values = &own;
    }
    Queue({&asset, values, nullptr, nullptr});
}

void Loader::Queue(PendingFields fields) {
    pending.push_back(fields);
    // An object queued several times is listed once in `authored`, while `lastMention` moves on to
    // the newest node. For an asset with a base, errors thus point to its own body.
    if (lastMention.insert_or_assign(fields.target, fields.values).second) authored.push_back(fields.target);
}

void Loader::ReadFields() {
    // Assets written inline join the queue while it is worked off.
    for (; !pending.empty(); pending.pop_front()) {
        // New entries join at the back, so the front is still this one when the loop pops it.
        const PendingFields next = pending.front();
        Reader reader(*this, next.self, next.root);
        next.target->Type()->Read(next.target, *next.values, reader);
    }
}

void Loader::Check() {
    // A pass of its own, so that `OnLoaded` can count on the required entries of other objects as
    // well. It cannot count on their `OnLoaded` having run.
    for (const Object* object : authored) object->Type()->CheckRequired(object, *lastMention[object]);
    for (Object* object : authored) {
        try {
            object->OnLoaded();
        } catch (const InvalidData& problem) {
            // `InvalidData` is reported again at the object's last node, which adds the place in
            // the file.
            lastMention[object]->Fail(fmt::format("{}: {}", object->Type()->name, problem.what()));
        }
    }
}

}  // namespace Korvane
