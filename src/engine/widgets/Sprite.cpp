#include "engine/widgets/Sprite.h"

#include <fmt/core.h>

#include <cstdio>

namespace Korvane {
namespace {

/// Zero when the document has none.
Vec2 ViewBoxSize(const std::string& document) {
    Vec2 size(0);
    if (const std::size_t at = document.find("viewBox="); at != std::string::npos) {
        std::sscanf(document.c_str() + at, "viewBox=%*c%*f %*f %f %f", &size.x, &size.y);
    }
    return size;
}

}  // namespace

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Add("svg", &Sprite::svg)
        .Add("file", &Sprite::file)
        .Add("size", &Sprite::size)
        .Add("border", &Sprite::border);
}

void Sprite::OnLoaded() {
    if (svg.empty() == file.text.empty()) throw InvalidData("a sprite needs either 'svg' or 'file'");
    if (svg.empty()) svg = std::move(file.text);

    if (svg.find("<svg") != std::string::npos) {
        size = ViewBoxSize(svg);
    } else {
        svg = fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)", size.x, size.y, svg);
    }
    if (!(size.x > 0 && size.y > 0)) throw InvalidData("a sprite needs a 'size', or an <svg> element with a viewBox");

    const Vec2 middle = size - Vec2(border.x + border.z, border.y + border.w);
    if (middle.x <= 0 || middle.y <= 0 || glm::any(glm::lessThan(border, Vec4(0)))) {
        throw InvalidData("the 'border' must lie inside the sprite and leave a middle to stretch");
    }
}

}  // namespace Korvane
