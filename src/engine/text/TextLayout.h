#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Korvane {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set in its box. Lengths are in the box's units.
struct TextFormat {
    float size = 48;  ///< The height of an em.
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    bool shrink = true;         ///< A text that is too large for its box is made smaller.
    float lineSpacing = 1.25f;  ///< In ems.
};

struct PlacedLetter {
    char32_t letter;
    Vec2 pen;  ///< On the baseline, from the box's bottom left.
};

struct TextLayout {
    float size = 0;                     ///< After shrinking.
    std::vector<PlacedLetter> letters;  ///< Without spaces and line ends.
};

/// How far a letter moves the pen, in ems.
using LetterAdvance = std::function<float(char32_t)>;

/// Sets UTF-8 text. Lines break at spaces, and inside a word only where shrinking cannot make it fit.
TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box, const LetterAdvance& advance);

/// Each malformed sequence becomes a question mark.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace Korvane
