#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/assets/Documents.h"
#include "engine/assets/Fields.h"

namespace Korvane {

/// The classes and the kinds of document that asset files may name.
class TypeRegistry {
public:
    /// Turns a document of a kind of the game's own into the body of a template with the same id.
    using Expander = std::function<Node(const Document& document, const Documents& all)>;

    /// Components and data assets, under their plain class names.
    template <class... Types>
    TypeRegistry& Add() {
        static_assert((std::is_default_constructible_v<Types> && ...));
        (Add(TypeOf<Types>()), ...);
        return *this;
    }

    /// Without an expander, documents of that kind are only there to be read by another kind's expander.
    TypeRegistry& AddDocumentKind(std::string kind, Expander expander = {});

    const TypeInfo* Find(std::string_view name) const;
    /// Null for an unknown kind.
    const Expander* FindDocumentKind(std::string_view kind) const;

private:
    void Add(const TypeInfo& type);

    std::map<std::string, const TypeInfo*, std::less<>> types;
    std::map<std::string, Expander, std::less<>> documentKinds;
};

}  // namespace Korvane
