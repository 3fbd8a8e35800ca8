#pragma once

#include <memory>

#include "engine/widgets/Widget.h"

namespace Korvane {

/// Shows what a camera draws into a render texture, and nothing without one.
class RawImage : public Widget {
public:
    static void Describe(Fields<RawImage>& fields);

    const std::shared_ptr<RenderTexture>& Texture() const { return texture; }
    void SetTexture(std::shared_ptr<RenderTexture> value) { texture = std::move(value); }

private:
    void Draw(const Brush& brush, WidgetDrawList& list) const override;

    std::shared_ptr<RenderTexture> texture;
    Color color;
};

}  // namespace Korvane
