/*
 * Draws a text of its own or a translated phrase, with the phrase going first when both are set.
 * The text is looked up at each draw, and each setter clears the other source so that only one
 * remains.
 */
#include "engine/widgets/Label.h"

#include "engine/scene/Services.h"
#include "engine/text/Localization.h"

namespace Korvane {

void Label::Describe(Fields<Label>& fields) {
    fields.Add("text", &Label::text)
        .Add("phrase", &Label::phrase)
        .Add("size", &Label::size)
        .Add("bold", &Label::bold)
        .Add("align", &Label::align)
        .Add("verticalAlign", &Label::verticalAlign)
        .Add("wrap", &Label::wrap)
        .Add("shrink", &Label::shrink)
        .Add("lineSpacing", &Label::lineSpacing)
        .Add("color", &Label::color)
        .Add("outline", &Label::outline)
        .Add("outlineColor", &Label::outlineColor)
        .Add("shadow", &Label::shadow)
        .Add("shadowColor", &Label::shadowColor)
        .Bind("SetText", &Label::SetText)
        .Bind("SetPhrase", &Label::SetPhrase)
        .Bind("SetColor", &Label::SetColor);
}

void Label::OnLoaded() {
    if (size <= 0) throw InvalidData("a label's 'size' must be above 0");
    WorldState<Localization>().CheckPhrase(phrase);
}

// The reference can point into the label itself, so copy the text to keep it beyond the next
// `SetText` or `SetPhrase`.
const std::string& Label::Text() const {
    return phrase.empty() ? text : Translate(phrase);
}

void Label::SetText(std::string value) {
    text = std::move(value);
    phrase.clear();
}

void Label::SetPhrase(std::string name) {
    phrase = std::move(name);
    text.clear();
}

void Label::Draw(const Brush& brush, WidgetDrawList& list) const {
    const std::string& shown = Text();
    // The size is tested here too, because the layout divides the box by it.
    if (shown.empty() || color.a <= 0 || size <= 0) return;
    // Filled by position, so the order must stay that of the fields of `TextFormat`.
    const TextFormat format{size, align, verticalAlign, wrap, shrink, lineSpacing};
    list.push_back({brush, TextShape{shown, format, bold, color, outline, outlineColor, shadow, shadowColor}});
}

}  // namespace Korvane
