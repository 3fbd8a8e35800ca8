#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "platform/painter/Bitmap.h"

struct _TTF_Font;

namespace Korvane {

/// A font file, measured and drawn one letter at a time. A letter that it lacks becomes a question mark.
class Typeface {
public:
    /// Where the system keeps the game's font. `RUNVALE_FONT` in the environment names another file.
    static std::filesystem::path DefaultFile();

    /// Throws `DisplayError` when the file cannot be read.
    explicit Typeface(const std::filesystem::path& file);

    /// In ems, and the same at every size, so that lines break alike on all screens.
    float Advance(char32_t letter);
    /// The letter in white, `size` pixels to the em, with the pen at the origin.
    Bitmap Render(char32_t letter, int size);

private:
    struct FontCloser {
        void operator()(_TTF_Font* open) const;
    };

    /// Sets the font's size, and returns what to show for `letter`.
    char32_t Prepare(char32_t letter, int size);

    std::unique_ptr<_TTF_Font, FontCloser> font;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace Korvane
