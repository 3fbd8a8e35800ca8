/*
 * Reads phrases with one text for each language and refuses bad data: an unknown language, a
 * missing or empty text, or a phrase that another document also has.
 */
#include "engine/text/Phrases.h"

#include <fmt/core.h>

#include "engine/assets/AssetLibrary.h"

namespace Korvane {

void Translations::Read(const Node& node, Reader&) {
    for (const Node::Entry& entry : node.Entries()) {
        // Checked first, so that a misspelt language is reported at its own key and not as a
        // missing text.
        if (std::ranges::count(LanguageNames, entry.key.Text()) == 0) entry.key.FailExpecting("Korean or English");
    }
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const Node* text = node.Find(LanguageNames[index]);
        // `text` is dereferenced after this check, so `Fail` must not return.
        if (!text || text->IsNull() || text->Text().empty()) {
            node.Fail(fmt::format("the {} text is missing", LanguageNames[index]));
        }
        texts[index] = text->Text();
    }
}

void Phrases::Describe(Fields<Phrases>& fields) {
    fields.Require("phrases", &Phrases::phrases);
}

void Phrases::OnLoaded() {
    for (const Phrases* other : Assets().All<Phrases>()) {
        if (other == this) continue;
        for (const auto& [phrase, translations] : phrases) {
            if (other->phrases.contains(phrase)) {
                throw InvalidData(fmt::format("the phrase '{}' is also in '{}'", phrase, other->Id()));
            }
        }
    }
}

}  // namespace Korvane
