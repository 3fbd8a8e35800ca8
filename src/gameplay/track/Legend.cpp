/*
 * Gathers symbol definitions from a legend and the chain it extends, then puts a symbol's parts
 * together when a character is looked up. The definitions are pointers into the documents and into
 * maps passed to `AddSymbols`, so those must outlive the legend. Because `like` is followed only
 * at lookup, it sees symbols that were added later.
 */
#include "gameplay/track/Legend.h"

namespace Korvane::Runvale {
namespace {

/// Far more than any real chain of `extends` or `like`; only one that runs in a circle gets here.
constexpr int DeepestChain = 16;

char CharacterOf(const Node& node) {
    if (node.Text().size() != 1) node.FailExpecting("a single character");
    return node.Text().front();
}

}  // namespace

Legend::Legend(const Node& id, const Documents& documents) {
    Apply(id, documents, 0);
}

void Legend::Apply(const Node& id, const Documents& documents, int depth) {
    const Document* document = documents.Find("legend", id.Text());
    if (!document) id.FailExpecting("the id of a legend");
    // Depths 0 to 15 pass, so a chain may hold 16 legends; a 17th fails.
    if (depth == DeepestChain) id.Fail("this legend extends itself");

    const Node& body = document->body;
    body.AllowOnly({"extends", "width", "leftMargin", "rightMargin", "symbols"});
    // The base goes first, so that what this legend sets overrides it.
    if (const Node* base = body.Find("extends")) Apply(*base, documents, depth + 1);
    if (const Node* value = body.Find("width")) width = value->Integer();
    if (const Node* value = body.Find("leftMargin")) leftMargin = value->Text();
    if (const Node* value = body.Find("rightMargin")) rightMargin = value->Text();
    if (const Node* value = body.Find("symbols")) AddSymbols(*value);
}

void Legend::AddSymbols(const Node& map) {
    for (const auto& [key, definition] : map.Entries()) {
        definition.AllowOnly({"like", "tile", "prop", "cell", "switches", "margins", "open"});
        // A later definition replaces an earlier one whole; their parts are not merged.
        definitions[CharacterOf(key)] = &definition;
    }
}

std::optional<Legend::Symbol> Legend::Find(char character, int depth) const {
    const auto found = definitions.find(character);
    if (found == definitions.end()) return std::nullopt;
    const Node& definition = *found->second;

    Symbol symbol;
    if (const Node* like = definition.Find("like")) {
        if (depth == DeepestChain) like->Fail("this symbol is like itself");
        const std::optional<Symbol> base = Find(CharacterOf(*like), depth + 1);
        if (!base) like->FailExpecting("another symbol");
        symbol = *base;
    }
    // A part given here replaces the one copied through `like`; a part left out keeps it.
    if (const Node* value = definition.Find("tile")) symbol.tile = value;
    if (const Node* value = definition.Find("prop")) symbol.prop = value;
    if (const Node* value = definition.Find("cell")) symbol.cell = value;
    if (const Node* value = definition.Find("switches")) symbol.switches = value;
    if (const Node* value = definition.Find("margins")) symbol.margins = value;
    if (const Node* value = definition.Find("open")) symbol.open = value->Boolean();
    return symbol;
}

}  // namespace Korvane::Runvale
