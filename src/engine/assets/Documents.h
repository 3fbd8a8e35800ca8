#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/assets/Node.h"

namespace Korvane {

/// One definition. In the file its first entry gives kind and id, as in `template: props/door`.
struct Document {
    std::string kind;
    std::string id;
    Node body;  ///< The remaining entries.
};

/// Asset files, parsed but not yet interpreted. One set can serve any number of worlds.
class Documents {
public:
    /// Reads every .yaml file below `folder`. Throws `AssetError`.
    static Documents FromFolder(const std::filesystem::path& folder);

    /// Adds the documents in `text`. A kind and id may be defined only once.
    void Add(const std::string& fileName, const std::string& text);
    /// As `Add`, but a document that exists already takes the new one's entries in place of its own.
    void Override(const std::string& fileName, const std::string& text);

    /// The content of a file named relative to the assets folder; nothing when it cannot be read.
    std::optional<std::string> ReadFile(const std::filesystem::path& name) const;

    const Document* Find(std::string_view kind, std::string_view id) const;
    const std::vector<Document>& All() const { return documents; }

private:
    void Insert(Document document);

    std::filesystem::path folder;
    std::vector<Document> documents;
    std::map<std::pair<std::string, std::string>, std::size_t> index;
};

}  // namespace Korvane
