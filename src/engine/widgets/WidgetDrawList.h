#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/widgets/Area.h"

namespace Korvane {

struct RenderTexture;
class Sprite;

/// Where and how strongly something is drawn.
struct Brush {
    Placement placement;
    Area area;          ///< In the placement's units.
    float density = 1;  ///< Pixels to a unit when nothing is scaled but the canvas.
    Color tint;         ///< Multiplies every colour.
};

struct FillShape {
    Color color;
};

struct SpriteShape {
    const Sprite* sprite;
    Color color;
    float borderScale = 1;
};

struct TextureShape {
    const RenderTexture* texture;
    Color color;
};

struct TextShape {
    std::string_view text;
    TextFormat format;
    bool bold = false;
    Color color;
    float outline = 0;
    Color outlineColor;
    Vec2 shadow{0};
    Color shadowColor;
};

struct WidgetDraw {
    Brush brush;
    std::variant<FillShape, SpriteShape, TextureShape, TextShape> shape;
};

/// Back to front. It points into the widgets, so paint it before they change.
using WidgetDrawList = std::vector<WidgetDraw>;

}  // namespace Korvane
