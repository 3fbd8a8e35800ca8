/*
 * Turns UTF-8 text into letters with pen positions inside a box. `LayOutText` decodes the text,
 * tries ever smaller sizes until the lines fit, breaks the lines once more at the final size, and
 * then walks a pen down from the top line. Lines are measured in ems, so the box is divided by the
 * size before they are compared, and widths are multiplied by it when letters are placed.
 */
#include "engine/text/TextLayout.h"

#include <bit>
#include <limits>
#include <string>

namespace Korvane {
namespace {

constexpr float ShrinkStep = 0.95f;
constexpr float SmallestShare = 0.3f;
/// How far below the middle of its line the baseline lies, in ems, so that capitals and Hangul look centred.
constexpr float BaselineDrop = 0.35f;

struct Line {
    std::u32string_view letters;
    float width;  ///< In ems.
};

class LineBreaker {
public:
    LineBreaker(std::u32string_view wholeText, const LetterAdvance& letterAdvance)
        : text(wholeText), advance(letterAdvance) {}

    std::vector<Line> Break(float limit, bool splitWords) const {
        std::vector<Line> lines;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = EndOfLine(start, limit, splitWords);
            const std::u32string_view letters = text.substr(start, end - start);
            lines.push_back({letters, Width(letters)});
            // Skips only the one space or line end at the break. A second line end makes an empty
            // line: "a\n\nb" gives "a", "" and "b".
            start = end < text.size() && IsGap(text[end]) ? end + 1 : end;
        }
        return lines;
    }

private:
    static bool IsGap(char32_t letter) { return letter == U' ' || letter == U'\n'; }

    // Breaks at the last space before the limit. With letters and spaces 1 em wide and a limit of
    // 5, "abc defg" passes the limit at "e" and ends its line at index 3. A word without a space
    // before it runs on past the limit unless `splitWords` is set.
    std::size_t EndOfLine(std::size_t start, float limit, bool splitWords) const {
        std::size_t lastSpace = start;
        float width = 0;
        for (std::size_t at = start; at < text.size(); ++at) {
            if (text[at] == U'\n') return at;
            if (text[at] == U' ') lastSpace = at;
            width += advance(text[at]);
            if (width <= limit) continue;
            if (lastSpace > start) return lastSpace;
            // Keeps at least one letter on a line. Without this, a limit narrower than a letter
            // would keep `Break` at the same start forever.
            if (splitWords && at > start) return at;
        }
        return text.size();
    }

    float Width(std::u32string_view letters) const {
        float width = 0;
        for (const char32_t letter : letters) width += advance(letter);
        return width;
    }

    std::u32string_view text;
    // The breaker owns neither the text nor this function, so both must outlive it.
    const LetterAdvance& advance;
};

/// In ems. The first line needs only its own em, whatever the spacing.
float BlockHeight(const std::vector<Line>& lines, const TextFormat& format) {
    return 1 + (static_cast<float>(lines.size()) - 1) * format.lineSpacing;
}

bool Fits(const std::vector<Line>& lines, const TextFormat& format, Vec2 ems) {
    return BlockHeight(lines, format) <= ems.y &&
           std::ranges::all_of(lines, [&](const Line& line) { return line.width <= ems.x; });
}

/// The share of the spare room that comes before the text: both alignments count start, middle, end.
template <class Alignment>
float LeadingShare(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box, const LetterAdvance& advance) {
    const std::u32string letters = DecodeUtf8(text);
    const LineBreaker breaker(letters, advance);
    const auto linesAt = [&](float size, bool splitWords) {
        return breaker.Break(format.wrap ? box.x / size : std::numeric_limits<float>::max(), splitWords);
    };

    float size = format.size;
    // Words stay whole in these trials, so a long word shrinks the text before it is ever cut. The
    // size is tested before each step and can end just below the smallest share: 48 stops after at
    // most 24 steps, near 14.0, where the share is 14.4.
    while (format.shrink && size > format.size * SmallestShare && !Fits(linesAt(size, false), format, box / size)) {
        size *= ShrinkStep;
    }

    const std::vector<Line> lines = linesAt(size, true);
    // Heights count upwards from the bottom. One line of size 48 in the middle of a box 100 high
    // leaves 52 spare, so the top is at 74 and the baseline at 74 - 0.85 * 48 = 33.2. Text taller
    // than the box makes the spare room negative and sticks out equally above and below when
    // centred.
    const float top = box.y - (box.y - BlockHeight(lines, format) * size) * LeadingShare(format.verticalAlign);
    TextLayout layout{.size = size};
    Vec2 pen(0, top - (0.5f + BaselineDrop) * size);
    for (const Line& line : lines) {
        pen.x = (box.x - line.width * size) * LeadingShare(format.align);
        for (const char32_t letter : line.letters) {
            if (letter != U' ') layout.letters.push_back({letter, pen});
            pen.x += advance(letter) * size;
        }
        pen.y -= format.lineSpacing * size;
    }
    return layout;
}

std::u32string DecodeUtf8(std::string_view text) {
    // None for an ASCII byte, one for a continuation byte, and the sequence's length for a leading
    // byte.
    const auto leadingOnes = [&](std::size_t at) { return std::countl_one(static_cast<unsigned char>(text[at])); };
    std::u32string letters;
    for (std::size_t at = 0; at < text.size();) {
        const int length = leadingOnes(at);
        char32_t letter = text[at++] & (0x7f >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so the letter after a truncated
        // one is kept. The bytes EA B0 80 give 0xA, 0x2B0 and then 0xAC00.
        for (; read < length && at < text.size() && leadingOnes(at) == 1; ++read) {
            letter = letter << 6 | (text[at++] & 0x3f);
        }
        const bool wellFormed = length == 0 || (length >= 2 && length <= 4 && read == length);
        letters += wellFormed ? letter : U'?';
    }
    return letters;
}

}  // namespace Korvane
