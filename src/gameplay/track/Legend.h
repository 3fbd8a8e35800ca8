#pragma once

#include <map>

#include "engine/assets/Documents.h"

namespace Korvane::Runvale {

/// What the characters in the picture of a piece stand for; see docs/formats/track.md.
class Legend {
public:
    /// Each part is a value in a legend document, or null.
    struct Symbol {
        const Node* tile = nullptr;
        const Node* prop = nullptr;
        const Node* cell = nullptr;
        const Node* switches = nullptr;
        const Node* margins = nullptr;
        bool open = true;
    };

    /// The legend with that id, and those that it extends.
    Legend(const Node& id, const Documents& documents);

    /// A piece may add symbols of its own.
    void AddSymbols(const Node& map);
    std::optional<Symbol> Find(char character) const { return Find(character, 0); }

    int width = 0;
    /// Scenery to either side of every row.
    std::string leftMargin;
    std::string rightMargin;

private:
    void Apply(const Node& id, const Documents& documents, int depth);
    std::optional<Symbol> Find(char character, int depth) const;

    std::map<char, const Node*> definitions;
};

}  // namespace Korvane::Runvale
