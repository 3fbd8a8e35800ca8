#pragma once

#include <functional>

#include "engine/widgets/WidgetDrawList.h"
#include "platform/painter/Atlas.h"
#include "platform/painter/QuadBatch.h"
#include "platform/painter/Typeface.h"

namespace Korvane {

/// Draws the current world's widgets. It lives only while the window's context does.
class WidgetPainter {
public:
    /// The pixels of a render texture, or 0 while no camera has drawn any.
    using TextureLookup = std::function<GLuint(const RenderTexture&)>;

    /// Throws `DisplayError` when the font is missing.
    explicit WidgetPainter(TextureLookup lookup);

    /// Takes down what the widgets show now. Returns whether one of them hides the whole picture behind it.
    bool Collect();
    /// Paints that over what is in the bound framebuffer. Expects all tests off, and leaves them and blending so.
    void Paint();

private:
    void Add(const Brush& brush, const FillShape& shape);
    void Add(const Brush& brush, const SpriteShape& shape);
    void Add(const Brush& brush, const TextureShape& shape);
    void Add(const Brush& brush, const TextShape& shape);
    void AddSlices(const Brush& brush, const SpriteShape& shape);
    const Atlas::Region& Rasterised(const Sprite& sprite, Vec2 pixels);
    const Atlas::Region& Rasterised(const Atlas::LetterKey& key);

    TextureLookup textureOf;
    Typeface typeface;
    Atlas atlas;
    QuadBatch batch;
    WidgetDrawList list;
};

}  // namespace Korvane
