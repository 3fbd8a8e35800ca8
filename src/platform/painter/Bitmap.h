#pragma once

#include <glm/gtc/type_precision.hpp>

#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace Korvane {

class Sprite;

/// Premultiplied RGBA pixels, bottom row first.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 bitmapSize) : size(bitmapSize), pixels(size.x * size.y, glm::u8vec4(0)) {}

    /// Takes the surface over and frees it. Empty for null.
    static Bitmap FromSurface(SDL_Surface* surface);
    /// The sprite stretched to exactly `size`.
    static Bitmap FromSprite(const Sprite& sprite, glm::ivec2 size);

    glm::u8vec4& At(int x, int y) { return pixels[y * size.x + x]; }
    glm::u8vec4 At(int x, int y) const { return pixels[y * size.x + x]; }

    glm::ivec2 size{0};
    std::vector<glm::u8vec4> pixels;
    glm::ivec2 corner{0};  ///< Where the bottom left pixel lies in the picture's own space.
};

/// Without the transparent rows and columns at its edges.
Bitmap Trimmed(const Bitmap& bitmap);
/// A white shape that reaches `radius` pixels beyond that in `bitmap`.
Bitmap Widened(const Bitmap& bitmap, float radius);

}  // namespace Korvane
