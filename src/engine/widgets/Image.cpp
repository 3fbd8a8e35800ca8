/*
 * Queues a plain fill or a sprite, whose area is first fitted to the picture's proportions.
 */
#include "engine/widgets/Image.h"

#include "engine/widgets/Sprite.h"

namespace Korvane {
namespace {

Area Fitted(const Area& area, Vec2 picture, Image::Fit fit) {
    if (fit == Image::Fit::Stretch) return area;
    // For a picture of 200 by 100 in an area of 100 by 100 the ratios are 0.5 and 1: Contain gives
    // 100 by 50, and Cover 200 by 100, which sticks out on both sides.
    const Vec2 ratio = area.Size() / picture;
    const Vec2 half =
        picture * (fit == Image::Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y)) / 2.f;
    return {area.Center() - half, area.Center() + half};
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Add("sprite", &Image::sprite)
        .Add("color", &Image::color)
        .Add("fit", &Image::fit)
        .Add("borderScale", &Image::borderScale)
        .Bind("SetSprite", &Image::SetSprite)
        .Bind("SetColor", &Image::SetColor);
}

void Image::Draw(const Brush& brush, WidgetDrawList& list) const {
    if (color.a <= 0) return;
    if (!sprite) {
        list.push_back({brush, FillShape{color}});
        return;
    }
    list.push_back({brush, SpriteShape{sprite, color, borderScale}});
    // Changes only the queued copy of the brush.
    list.back().brush.area = Fitted(brush.area, sprite->Size(), fit);
}

}  // namespace Korvane
