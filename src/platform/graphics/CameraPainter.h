#pragma once

#include "engine/graphics/Batch.h"
#include "platform/graphics/Gl.h"

namespace Korvane {

/// Draws what cameras see, in one call for each pass of a batch.
class CameraPainter {
public:
    CameraPainter();

    /// Into the bound framebuffer, which needs depth and stencil. Leaves all tests and blending off.
    void Paint(const Camera& camera);

private:
    void Draw(Batch::Pass pass);

    Gl::Program program;
    Gl::VertexArray layout;
    Gl::Buffer vertices;
    Gl::Buffer indices;
    DrawList list;
    Batch batch;
};

}  // namespace Korvane
