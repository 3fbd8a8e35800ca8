/*
 * Measures and draws letters with SDL_ttf. Both Advance and Render go through Prepare, since the
 * one open font carries its size as shared state and each call may leave it different. Advances
 * are remembered; drawn letters are not.
 */
#include "platform/painter/Typeface.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "platform/graphics/DisplayError.h"

namespace Korvane {
namespace {

constexpr const char* SystemFont = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
/// Large enough that whole pixels lose nothing.
constexpr int MeasuringSize = 1000;

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;

    Metrics(TTF_Font* font, char32_t letter) {
        TTF_GlyphMetrics32(font, letter, &left, &right, &bottom, &top, &advance);
    }
};

}  // namespace

std::filesystem::path Typeface::DefaultFile() {
    const char* chosen = std::getenv("RUNVALE_FONT");
    return chosen ? chosen : SystemFont;
}

Typeface::Typeface(const std::filesystem::path& file) {
    if (TTF_Init() != 0) throw DisplayError(fmt::format("text cannot be drawn ({})", TTF_GetError()));
    font.reset(TTF_OpenFont(file.c_str(), MeasuringSize));
    if (!font) {
        // No font means that FontCloser will not run, so the library is shut down here.
        TTF_Quit();
        throw DisplayError(fmt::format("the font {} cannot be read (install fonts-nanum)", file.string()));
    }
    // Hinting would bend letters to the pixel grid.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
}

float Typeface::Advance(char32_t letter) {
    const auto [entry, isNew] = advances.try_emplace(letter);
    // Measured once for each letter: an advance of 540 pixels at size 1000 is kept as 0.54.
    if (isNew)
        entry->second = static_cast<float>(Metrics(font.get(), Prepare(letter, MeasuringSize)).advance) / MeasuringSize;
    return entry->second;
}

Bitmap Typeface::Render(char32_t letter, int size) {
    letter = Prepare(letter, size);
    Bitmap bitmap = Bitmap::FromSurface(TTF_RenderGlyph32_Blended(font.get(), letter, {255, 255, 255, 255}));
    // The surface is one line of text, grown where the letter reaches beyond it.
    const Metrics metrics(font.get(), letter);
    // The surface's top lies at the ascent or the letter's top, whichever is higher. With a top of
    // 30, an ascent of 28 and a height of 40, the bottom lies at -10.
    bitmap.corner = {std::min(metrics.left, 0), std::max(metrics.top, TTF_FontAscent(font.get())) - bitmap.size.y};
    return Trimmed(bitmap);
}

char32_t Typeface::Prepare(char32_t letter, int size) {
    TTF_SetFontSize(font.get(), size);
    return TTF_GlyphIsProvided32(font.get(), letter) ? letter : U'?';
}

void Typeface::FontCloser::operator()(_TTF_Font* open) const {
    // The font has to be closed while the library is still running.
    TTF_CloseFont(open);
    TTF_Quit();
}

}  // namespace Korvane
