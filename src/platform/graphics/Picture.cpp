/*
 * Holds pixels in memory, pastes pictures into one another and writes them out as PNG. Rows run
 * from the bottom up in memory, and only SavePng turns them over.
 */
#include "platform/graphics/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace Korvane {

Picture::Picture(int pixelsWide, int pixelsHigh)
    : width(pixelsWide), height(pixelsHigh), pixels(static_cast<std::size_t>(width) * height) {}

void Picture::Paste(const Picture& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) {
        // Copies a whole row at a time, so a row that is too wide would run on into the next one.
        std::copy_n(other.pixels.begin() + row * other.width, other.width, &At(x, y + row));
    }
}

void Picture::SavePng(const std::filesystem::path& file) const {
    std::vector<glm::u8vec3> topDown;
    for (int row = height - 1; row >= 0; --row) {
        // PNG starts with the top row, so the last row goes first. Converting to three components
        // drops alpha.
        std::copy_n(pixels.begin() + row * width, width, std::back_inserter(topDown));
    }
    // The surface borrows the pixels of topDown, which therefore has to outlive it. Rows are
    // packed without padding, hence three bytes for each pixel of width.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace Korvane
