#pragma once

#include <vector>

#include "engine/widgets/Area.h"
#include "platform/graphics/Gl.h"

namespace Korvane {

/// Rectangles in the order in which they were added, drawn in one call for each run that is filled alike.
class QuadBatch {
public:
    /// What a rectangle is filled with. Each simplification saves much time where there is no GPU.
    struct Fill {
        GLuint texture = 0;   ///< None for a plain colour.
        bool smooth = true;   ///< Not needed where texels land on pixels.
        bool blended = true;  ///< Not needed where every pixel is opaque.
        bool operator==(const Fill&) const = default;
    };

    QuadBatch();

    void Add(const Placement& placement, const Area& area, Color color, Fill fill, const Area& coordinates = {});
    /// Draws into the bound framebuffer, and empties the batch.
    void Flush(Vec2 screenSize);

private:
    struct Vertex {
        Vec2 position;
        Vec2 coordinate;
        Vec4 color;
    };
    struct Run {
        Fill fill;
        GLint first;
        GLsizei count;
    };

    void Use(const Fill& fill, Vec2 screenSize) const;

    Gl::Program plain;
    Gl::Program textured;
    Gl::VertexArray layout;
    Gl::Buffer buffer;
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
};

}  // namespace Korvane
