/*
 * Queues the texture as a bare pointer, tinted with `color`; ownership stays with the widget.
 */
#include "engine/widgets/RawImage.h"

namespace Korvane {

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Add("color", &RawImage::color);
}

void RawImage::Draw(const Brush& brush, WidgetDrawList& list) const {
    if (texture) list.push_back({brush, TextureShape{texture.get(), color}});
}

}  // namespace Korvane
