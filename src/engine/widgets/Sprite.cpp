/*
 * Reduces a drawing, given inline or as a file, to a size and the inner part of an SVG document.
 * `OnLoaded` checks and unwraps it, so that `SvgOfSize` has only to put a new root of the wanted
 * pixel size around it.
 */
#include "engine/widgets/Sprite.h"

#include <fmt/core.h>

#include <cstdio>

namespace Korvane {
namespace {

/// Zero unless the document has one that starts at the origin.
Vec2 ViewBoxSize(const std::string& document) {
    Vec2 size(0);
    if (const std::size_t at = document.find("viewBox="); at != std::string::npos) {
        // `%*c` skips the quote of either kind. The literal zeros stop the scan at any other
        // origin, before a size is read.
        std::sscanf(document.c_str() + at, "viewBox=%*c0 0 %f %f", &size.x, &size.y);
    }
    return size;
}

/// The document's root element as a group, which keeps the styles that it hands down.
std::string AsGroup(const std::string& document) {
    // Starts right behind the tag's name, so that the root's attributes pass to the group.
    const std::size_t start = document.find("<svg") + std::string_view("<svg").size();
    return "<g" + document.substr(start, document.rfind("</svg>") - start) + "</g>";
}

}  // namespace

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Add("svg", &Sprite::svg)
        .Add("file", &Sprite::file)
        .Add("size", &Sprite::size)
        .Add("border", &Sprite::border);
}

void Sprite::OnLoaded() {
    // Equal emptiness means that both were given, or neither.
    if (svg.empty() == file.text.empty()) throw InvalidData("a sprite needs either 'svg' or 'file'");
    if (svg.empty()) svg = std::move(file.text);

    if (svg.find("<svg") != std::string::npos) {
        // Replaces an authored `size` too. An unreadable viewBox leaves zero, which is refused
        // below.
        size = ViewBoxSize(svg);
        svg = AsGroup(svg);
    }
    const bool hasSize = size.x > 0 && size.y > 0;
    if (!hasSize) throw InvalidData("a sprite needs a 'size', or an <svg> whose viewBox starts at 0 0");

    // A width of 10 with 4 at the left and right leaves 2; with 5 and 5 it leaves 0, which is
    // refused.
    const Vec2 middle = size - Vec2(border.x + border.z, border.y + border.w);
    if (middle.x <= 0 || middle.y <= 0 || glm::any(glm::lessThan(border, Vec4(0)))) {
        throw InvalidData("the 'border' must lie inside the sprite and leave a middle to stretch");
    }
}

std::string Sprite::SvgOfSize(int width, int height) const {
    return fmt::format(R"(<svg width="{}" height="{}" viewBox="0 0 {} {}" preserveAspectRatio="none">{}</svg>)", width,
                       height, size.x, size.y, svg);
}

}  // namespace Korvane
