/*
 * Turns the widgets' draw list into textured rectangles. Collect fetches the list and cuts away
 * what is hidden, so it comes before Paint, which sends each shape to its own Add and then flushes
 * the batch. Raster picks the resolution for a brush, the atlas supplies bitmaps of that size, and
 * the batch receives them in paint order. Widgets that lie square on the screen are snapped to
 * whole pixels and drawn without smoothing.
 */
#include "platform/painter/WidgetPainter.h"

#include "engine/graphics/Screen.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetSystem.h"

namespace Korvane {
namespace {

constexpr float LargestRaster = 2560;
constexpr int LargestLetter = 400;
/// What is scaled up further than this is rasterised at twice the size.
constexpr float MostMagnification = 1.4f;
constexpr float RestTolerance = 1e-4f;
/// How far a bold letter reaches beyond a plain one, in ems.
constexpr float BoldWidening = 0.017f;
/// In pixels. Steps keep an animated outline from filling the atlas.
constexpr float WideningStep = 0.25f;

/// A brush counted in the pixels of the bitmaps that it shows, with its area's bottom left at the origin.
struct Raster {
    explicit Raster(const Brush& brush) {
        const Placement& from = brush.placement;
        // How many screen pixels one bitmap pixel would span. With a density of 2 and an axis of
        // length 3 that is 1.5, so the density becomes 4 and each bitmap pixel spans 0.75.
        const float zoom = std::max(glm::length(from.right), glm::length(from.up)) / brush.density;
        density = zoom > MostMagnification ? 2 * brush.density : brush.density;
        placement = {from.ToScreen(brush.area.min), from.right / density, from.up / density};
        size = brush.area.Size() * density;

        // At rest one bitmap pixel covers one screen pixel. Rounding the origin and size then lets
        // texels land on pixels.
        atRest = glm::distance(placement.right, {1, 0}) + glm::distance(placement.up, {0, 1}) < RestTolerance;
        if (!atRest) return;
        placement = {.origin = glm::round(placement.origin)};
        size = glm::round(size);
    }

    Vec2 Snapped(Vec2 point) const { return atRest ? glm::round(point) : point; }

    Placement placement;
    Vec2 size;
    float density;
    bool atRest;  ///< Neither turned nor scaled, so that it can lie exactly on the screen's pixels.
};

float InWideningSteps(float pixels) {
    // The result becomes part of a letter's key, so 0.6 and 0.5 share one bitmap: both give 0.5.
    return std::round(pixels / WideningStep) * WideningStep;
}

bool IsOffScreen(const Brush& brush) {
    const Vec2 center = brush.placement.ToScreen(brush.area.Center());
    const Vec2 half = brush.area.Size() / 2.f;
    const Vec2 reach = glm::abs(brush.placement.right) * half.x + glm::abs(brush.placement.up) * half.y;
    // The reach is half the bounding box of the turned rectangle. Unturned, 100 by 40 on a screen
    // of 800 by 600 is kept while its centre lies within -50 to 850 and -20 to 620.
    return !Area{-reach, WorldState<Screen>().Size() + reach}.Contains(center);
}

bool HidesScreen(const WidgetDraw& draw) {
    const auto* fill = std::get_if<FillShape>(&draw.shape);
    // A collapsed placement cannot be turned back by ToLocal, so it is ruled out first.
    if (!fill || (fill->color * draw.brush.tint).a < 1 || draw.brush.placement.IsCollapsed()) return false;
    const Area pixelCenters{Vec2(0.5f), WorldState<Screen>().Size() - 0.5f};
    const Vec2 corners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // The rectangle is convex, so holding the four outermost pixel centres means holding all of
    // them.
    return std::ranges::all_of(corners, [&](Vec2 corner) {
        return draw.brush.area.Contains(draw.brush.placement.ToLocal(pixelCenters.At(corner)));
    });
}

/// The four lines each way that cut a rectangle into nine.
std::array<Vec2, 4> Cuts(const Area& area, Vec2 low, Vec2 high) {
    return {area.min, area.min + low, area.max - high, area.max};
}

Area Slice(const std::array<Vec2, 4>& cuts, int column, int row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

WidgetPainter::WidgetPainter(TextureLookup lookup) : textureOf(std::move(lookup)), typeface(Typeface::DefaultFile()) {}

bool WidgetPainter::Collect() {
    WorldState<WidgetSystem>().Draw(list);
    // Searches from the top for the last cover. The base of the next reverse iterator is the cover
    // itself, so in the list A, cover, B just A is erased.
    const auto cover = std::find_if(list.rbegin(), list.rend(), HidesScreen);
    if (cover == list.rend()) return false;
    list.erase(list.begin(), std::next(cover).base());
    return true;
}

void WidgetPainter::Paint() {
    for (const WidgetDraw& draw : list) {
        if (!IsOffScreen(draw.brush)) std::visit([&](const auto& shape) { Add(draw.brush, shape); }, draw.shape);
    }
    batch.Flush(WorldState<Screen>().Size());
    // Has to follow the flush, as the batch refers to textures that this may drop.
    atlas.EndFrame();
}

void WidgetPainter::Add(const Brush& brush, const FillShape& shape) {
    // A mere hint: the batch turns blending back on for a translucent colour.
    batch.Add(brush.placement, brush.area, shape.color * brush.tint, {.blended = false});
}

void WidgetPainter::Add(const Brush& brush, const SpriteShape& shape) {
    if (shape.sprite->IsSliced()) return AddSlices(brush, shape);
    const Raster raster(brush);
    const Atlas::Region& region = Rasterised(*shape.sprite, raster.size);
    batch.Add(raster.placement, {Vec2(0), raster.size}, shape.color * brush.tint, {region.texture, !raster.atRest},
              region.coordinates);
}

void WidgetPainter::AddSlices(const Brush& brush, const SpriteShape& shape) {
    const Raster raster(brush);
    const Sprite& sprite = *shape.sprite;
    // Rasterised at the size its borders call for, not that of the area, so that stretching is
    // left to the middle slices.
    const Atlas::Region& region = Rasterised(sprite, sprite.Size() * shape.borderScale * raster.density);
    const Vec2 pixels = region.pixels.Size();
    // A sprite that could not be drawn has no pixels, and the divisions below need some.
    if (pixels == Vec2(0)) return;

    const Vec4 border = sprite.Border();
    // The border holds left, top, right and bottom in that order. Whole pixels keep the cuts
    // between texels: 10 of 40 units in a bitmap of 81 pixels is 20.25, cut at 20.
    const Vec2 low = glm::floor(Vec2(border.x, border.w) / sprite.Size() * pixels);
    const Vec2 high = glm::floor(Vec2(border.z, border.y) / sprite.Size() * pixels);
    // Where the edges do not fit they all shrink alike, which keeps round corners round.
    const Vec2 room = raster.size / glm::max(low + high, 1.f);
    // Borders of 60 pixels together in a width of 30 give 0.5, and all four are halved. The floor
    // of 1 above avoids dividing by zero without borders.
    const float squeeze = std::min({1.f, room.x, room.y});

    const Vec2 texel = region.coordinates.Size() / pixels;
    const auto from = Cuts(region.coordinates, low * texel, high * texel);
    const auto to = Cuts({Vec2(0), raster.size}, low * squeeze, high * squeeze);
    const QuadBatch::Fill fill{region.texture, !raster.atRest || squeeze < 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Slices left without width or height are dropped by the batch.
            batch.Add(raster.placement, Slice(to, column, row), shape.color * brush.tint, fill,
                      Slice(from, column, row));
        }
    }
}

void WidgetPainter::Add(const Brush& brush, const TextureShape& shape) {
    // Nothing is drawn while the lookup has no texture to give.
    if (const GLuint texture = textureOf(*shape.texture)) {
        batch.Add(brush.placement, brush.area, shape.color * brush.tint, {texture}, {Vec2(0), Vec2(1)});
    }
}

void WidgetPainter::Add(const Brush& brush, const TextShape& shape) {
    const Raster raster(brush);
    const TextLayout layout = LayOutText(shape.text, shape.format, brush.area.Size(),
                                         [this](char32_t letter) { return typeface.Advance(letter); });
    const int size = std::clamp(RoundToInt(layout.size * raster.density), 1, LargestLetter);
    const auto em = static_cast<float>(size);
    // The outline and the shadow shrink with the text.
    const float effectScale = em / shape.format.size;
    const float face = InWideningSteps(shape.bold ? BoldWidening * em : 0);
    // Measured from the bold face outwards. At 40 pixels a bold face widens by 0.68, stepped to
    // 0.75, and an outline of 2 pixels makes the rim 2.75.
    const float rim = face + InWideningSteps(std::clamp(shape.outline * effectScale, 0.f, em / 2));

    const auto addLayer = [&](Color color, float widening, Vec2 offset) {
        for (const PlacedLetter& placed : layout.letters) {
            const Atlas::Region& region = Rasterised({placed.letter, size, widening});
            // Pen and offset are rounded apart, so that the shadow is shifted equally under every
            // letter.
            const Vec2 pen = raster.Snapped(placed.pen * raster.density) + raster.Snapped(offset);
            batch.Add(raster.placement, {pen + region.pixels.min, pen + region.pixels.max}, color * brush.tint,
                      {region.texture, !raster.atRest}, region.coordinates);
        }
    };
    // Carries just the text's transparency, so that shadow and outline fade with it but keep their
    // own colours.
    const Color fade{1, 1, 1, shape.color.a};
    // Each layer covers all letters before the next begins, so no outline falls on a neighbour's
    // face. The shadow takes the rim's width, to match the outlined shape.
    if (shape.shadow != Vec2(0)) addLayer(shape.shadowColor * fade, rim, shape.shadow * effectScale);
    if (rim > face) addLayer(shape.outlineColor * fade, rim, Vec2(0));
    addLayer(shape.color, face, Vec2(0));
}

const Atlas::Region& WidgetPainter::Rasterised(const Sprite& sprite, Vec2 pixels) {
    // At least one pixel each way, so that tiny sprites still have a bitmap. Beyond the upper
    // limit the bitmap is stretched instead.
    const glm::ivec2 size = glm::clamp(glm::round(pixels), 1.f, LargestRaster);
    return atlas.Get(Atlas::SpriteKey{sprite.GetHandle(), size.x, size.y},
                     [&] { return Bitmap::FromSprite(sprite, size); });
}

const Atlas::Region& WidgetPainter::Rasterised(const Atlas::LetterKey& key) {
    return atlas.Get(key, [&] {
        const Bitmap face = typeface.Render(key.letter, key.size);
        // Each widening is cached under its own key, so an outlined letter is rendered once for
        // its face and once for its rim.
        return key.widening > 0 ? Widened(face, key.widening) : face;
    });
}

}  // namespace Korvane
