#pragma once

#include <glm/gtc/type_precision.hpp>

#include <filesystem>
#include <vector>

namespace Korvane {

/// Opaque pixels in rows from the bottom up, as the screen counts them.
struct Picture {
    Picture(int pixelsWide, int pixelsHigh);

    glm::u8vec4& At(int x, int y) { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    /// Copies in `other`, which must fit, with its bottom left corner at (x, y).
    void Paste(const Picture& other, int x, int y);
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width;
    int height;
    std::vector<glm::u8vec4> pixels;
};

}  // namespace Korvane
