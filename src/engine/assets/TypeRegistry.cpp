/*
 * Keeps the classes and document kinds that can be looked up by name, holding pointers to the
 * classes' TypeInfo without owning them.
 */
#include "engine/assets/TypeRegistry.h"

#include "engine/core/Log.h"

namespace Korvane {

void TypeRegistry::Add(const TypeInfo& type) {
    // try_emplace keeps the first entry, so adding the same class twice is harmless and only a
    // different class under that name is fatal.
    if (types.try_emplace(type.name, &type).first->second != &type) {
        Log::Fatal(fmt::format("two classes are called {}", type.name));
    }
}

TypeRegistry& TypeRegistry::AddDocumentKind(std::string kind, Expander expander) {
    // Registering a kind again replaces its expander.
    documentKinds[std::move(kind)] = std::move(expander);
    return *this;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

const TypeRegistry::Expander* TypeRegistry::FindDocumentKind(std::string_view kind) const {
    const auto found = documentKinds.find(kind);
    // A kind without an expander gives a pointer to an empty function, so callers must test that
    // too before calling it.
    return found == documentKinds.end() ? nullptr : &found->second;
}

}  // namespace Korvane
