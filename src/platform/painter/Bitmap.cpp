/*
 * Makes bitmaps from SDL surfaces and SVG sprites, and reshapes letters. FromSurface brings every
 * source to one form, with colours premultiplied and rows flipped; FromSprite goes through it.
 * Trimmed and Widened return new bitmaps and move the corner along, so that the picture stays
 * where it was in its own space.
 */
#include "platform/painter/Bitmap.h"

#include <SDL_image.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/widgets/Sprite.h"

namespace Korvane {
namespace {

constexpr int Opaque = 255;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Adding half the divisor rounds to the nearest: 200 at alpha 127 is 25400 / 255 = 99.6 and gives
// 100, not 99. The wider integers keep the product from overflowing a byte.
glm::u8vec4 Premultiplied(glm::ivec4 pixel) {
    return {(glm::ivec3(pixel) * pixel.a + Opaque / 2) / Opaque, pixel.a};
}

}  // namespace

Bitmap Bitmap::FromSurface(SDL_Surface* surface) {
    const Surface original(surface, SDL_FreeSurface);
    const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) return {};

    Bitmap bitmap({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        // SDL stores the top row first. The pitch is in bytes and may exceed the width, so rows
        // are stepped by it.
        const auto* row = static_cast<const glm::u8vec4*>(rgba->pixels) + (rgba->h - 1 - y) * rgba->pitch / 4;
        std::transform(row, row + rgba->w, &bitmap.At(0, y), Premultiplied);
    }
    return bitmap;
}

Bitmap Bitmap::FromSprite(const Sprite& sprite, glm::ivec2 size) {
    const std::string svg = sprite.SvgOfSize(size.x, size.y);
    // Reads straight from the string, which has to live until the close.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Bitmap bitmap = FromSurface(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    if (bitmap.pixels.empty()) Log::Error("The sprite '{}' cannot be drawn: {}", sprite.Id(), SDL_GetError());
    return bitmap;
}

Bitmap Trimmed(const Bitmap& bitmap) {
    // The bounds start inside out. If no pixel is visible they stay so, and the clamp below yields
    // an empty bitmap.
    glm::ivec2 low = bitmap.size;
    glm::ivec2 high(0);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }
    Bitmap trimmed(glm::max(high - low, 0));
    trimmed.corner = bitmap.corner + low;
    for (int y = 0; y < trimmed.size.y; ++y) {
        for (int x = 0; x < trimmed.size.x; ++x) trimmed.At(x, y) = bitmap.At(low.x + x, low.y + y);
    }
    return trimmed;
}

Bitmap Widened(const Bitmap& bitmap, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    Bitmap widened(bitmap.size + 2 * reach);
    widened.corner = bitmap.corner - reach;
    for (int shiftY = 0; shiftY <= 2 * reach; ++shiftY) {
        for (int shiftX = 0; shiftX <= 2 * reach; ++shiftX) {
            // A pixel's coverage says how far the edge reaches into it, which keeps the new edge as smooth as the old.
            const int gain = static_cast<int>((radius - glm::length(Vec2(shiftX, shiftY) - Vec2(reach))) * Opaque);
            // Coverage is at most 255, so such a shift could not light any pixel.
            if (gain <= -Opaque) continue;
            for (int y = 0; y < bitmap.size.y; ++y) {
                for (int x = 0; x < bitmap.size.x; ++x) {
                    const int coverage = bitmap.At(x, y).a;
                    glm::u8vec4& pixel = widened.At(x + shiftX, y + shiftY);
                    // Keeping the greatest value makes the order of the shifts irrelevant.
                    if (coverage > 0 && coverage + gain > pixel.a)
                        pixel = glm::u8vec4(std::min(coverage + gain, Opaque));
                }
            }
        }
    }
    return widened;
}

}  // namespace Korvane
