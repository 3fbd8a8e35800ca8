#pragma once

#include "engine/widgets/Widget.h"

namespace Korvane {

/// A text of its own, or a phrase in the current language.
class Label : public Widget {
public:
    static void Describe(Fields<Label>& fields);
    void OnLoaded() override;

    /// What the label shows now.
    const std::string& Text() const;
    /// Takes the place of the phrase.
    void SetText(std::string value);
    const std::string& Phrase() const { return phrase; }
    /// Takes the place of the text. No name, or an unknown one, leaves the label empty.
    void SetPhrase(std::string name);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

private:
    void Draw(const Brush& brush, WidgetDrawList& list) const override;

    std::string text;
    std::string phrase;
    float size = TextFormat().size;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    bool shrink = true;
    float lineSpacing = TextFormat().lineSpacing;
    Color color;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow{0};
    Color shadowColor{0, 0, 0, 0.35f};
};

}  // namespace Korvane
