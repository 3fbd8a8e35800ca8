/*
 * Collects YAML documents from a folder or from text and makes each one findable by its kind and
 * id. Text is parsed into nodes, each node becomes a `Document`, and `Insert` files it in the list
 * and in the index that `Find` searches. `Add` refuses a pair that is already there, while
 * `Override` merges into it.
 */
#include "engine/assets/Documents.h"

#include <fmt/core.h>

#include <fstream>
#include <set>
#include <sstream>

namespace Korvane {
namespace {

Document ToDocument(Node node) {
    if (!node.IsMap() || node.Entries().empty() || !node.Entries().front().value.IsScalar()) {
        node.Fail("expected a document that begins with its kind and id, such as \"template: props/door\"");
    }
    Document document{node.Entries().front().key.Text(), node.Entries().front().value.Text()};
    // Kind and id have been copied out by now, so their entry can go and the rest can be moved
    // into the body.
    node.Erase(document.kind);
    document.body = std::move(node);
    return document;
}

[[noreturn]] void FailReading(const std::filesystem::path& path) {
    // No node exists to point at, so the error names the first line of the path.
    throw AssetError({std::make_shared<const std::string>(path.string()), 1}, "cannot be read");
}

}  // namespace

Documents Documents::FromFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::set<std::filesystem::path> names;  // Sorted, so that every machine builds the assets in the same order.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.path().extension() == ".yaml") names.insert(entry.path().lexically_relative(folder));
    }
    // When the folder cannot be opened, the iterator starts at its end and the loop above does
    // nothing; the failure shows only here.
    if (error) FailReading(folder);

    Documents documents;
    // Must be set before the loop, as `ReadFile` looks for names below it.
    documents.folder = folder;
    for (const std::filesystem::path& name : names) {
        const std::optional<std::string> text = documents.ReadFile(name);
        if (!text) FailReading(name);
        documents.Add(name.string(), *text);
    }
    return documents;
}

std::optional<std::string> Documents::ReadFile(const std::filesystem::path& name) const {
    std::ifstream file(folder / name, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void Documents::Add(const std::string& fileName, const std::string& text) {
    for (Node& node : ParseYaml(fileName, text)) Insert(ToDocument(std::move(node)));
}

void Documents::Override(const std::string& fileName, const std::string& text) {
    for (Node& node : ParseYaml(fileName, text)) {
        Document document = ToDocument(std::move(node));
        const auto existing = index.find({document.kind, document.id});
        if (existing == index.end()) {
            Insert(std::move(document));
            continue;
        }
        // Works on top-level entries only: `{a: 1, b: 2}` overridden with `{b: 3}` becomes `{a: 1,
        // b: 3}`, and a nested map is replaced as a whole.
        for (const auto& [key, value] : document.body.Entries())
            documents[existing->second].body.Set(key.Text(), value);
    }
}

void Documents::Insert(Document document) {
    if (const Document* first = Find(document.kind, document.id)) {
        const SourceLocation& where = first->body.Where();
        document.body.Fail(
            fmt::format("{} \"{}\" is already defined at {}:{}", document.kind, document.id, *where.file, where.line));
    }
    // The index holds positions because pointers would dangle when the vector grows. The size
    // before the push is the new document's position.
    index[{document.kind, document.id}] = documents.size();
    documents.push_back(std::move(document));
}

const Document* Documents::Find(std::string_view kind, std::string_view id) const {
    const auto found = index.find({std::string(kind), std::string(id)});
    return found == index.end() ? nullptr : &documents[found->second];
}

}  // namespace Korvane
