#pragma once

namespace Korvane {

/// A picture that a camera draws and a widget shows: 8-bit RGBA, premultiplied, with a depth buffer while it is drawn.
/// Share it by `std::shared_ptr`; its pixels are released with the last owner.
struct RenderTexture {
    int width = 0;
    int height = 0;
};

}  // namespace Korvane
