#pragma once

#include "engine/widgets/Widget.h"

namespace Korvane {

class Sprite;

/// A tinted sprite, or a plain colour where there is no sprite.
class Image : public Widget {
public:
    enum class Fit { Stretch, Contain, Cover };

    static void Describe(Fields<Image>& fields);

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* value) { sprite = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

private:
    void Draw(const Brush& brush, WidgetDrawList& list) const override;

    const Sprite* sprite = nullptr;
    Color color;
    Fit fit = Fit::Stretch;
    float borderScale = 1;  ///< For the edges of a sliced sprite.
};

}  // namespace Korvane
