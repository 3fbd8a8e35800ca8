/*
 * Collects rectangles as triangles in one vertex list and draws them run by run. Add turns corners
 * into screen positions at once and extends the last run or opens another; Flush uploads all
 * vertices, then sets program, blending and filter for each run. Colours are premultiplied
 * throughout, in the tint, the textures and the blend function, and these must stay in step.
 */
#include "platform/painter/QuadBatch.h"

namespace Korvane {
namespace {

// Positions arrive in pixels from the bottom left and are mapped to -1 to 1: x = 400 on a screen
// 800 wide becomes 0.
constexpr const char* VertexShader = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinate;
layout(location = 2) in vec4 color;
out vec2 at;
flat out vec4 tint;
void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    at = coordinate;
    tint = color;
})";

constexpr const char* PlainShader = R"(
flat in vec4 tint;
out vec4 pixel;
void main() {
    pixel = tint;
})";

constexpr const char* TexturedShader = R"(
uniform sampler2D picture;
in vec2 at;
flat in vec4 tint;
out vec4 pixel;
void main() {
    pixel = texture(picture, at) * tint;
})";

// Two triangles that share the diagonal from (0, 0) to (1, 1), as shares of a rectangle.
const Vec2 TriangleCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};

Vec4 Premultiplied(Color color) {
    const Vec4 clamped = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f);
    return {Vec3(clamped) * clamped.a, clamped.a};
}

}  // namespace

QuadBatch::QuadBatch() : plain(VertexShader, PlainShader), textured(VertexShader, TexturedShader) {
    // The vertex array remembers the buffer and these attributes, whose numbers match the
    // locations in the shader, so Flush has only to bind it.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, coordinate));
    Gl::SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
}

void QuadBatch::Add(const Placement& placement, const Area& area, Color color, Fill fill, const Area& coordinates) {
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    // A translucent colour needs blending whatever the caller asked for. This has to precede the
    // comparison, which includes the flag.
    fill.blended |= color.a < 1;
    // Only the last run may grow; joining an earlier one would change what is painted over what.
    if (runs.empty() || runs.back().fill != fill) runs.push_back({fill, static_cast<GLint>(vertices.size()), 0});
    const Vec4 tint = Premultiplied(color);
    for (const Vec2& corner : TriangleCorners) {
        vertices.push_back({placement.ToScreen(area.At(corner)), coordinates.At(corner), tint});
    }
    runs.back().count += std::size(TriangleCorners);
}

void QuadBatch::Flush(Vec2 screenSize) {
    if (runs.empty()) return;
    glViewport(0, 0, RoundToInt(screenSize.x), RoundToInt(screenSize.y));
    glBindVertexArray(layout);
    Gl::Stream<Vertex>(GL_ARRAY_BUFFER, buffer, vertices);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Run& run : runs) {
        Use(run.fill, screenSize);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
    // The last run may have left blending on.
    glDisable(GL_BLEND);
    vertices.clear();
    runs.clear();
}

void QuadBatch::Use(const Fill& fill, Vec2 screenSize) const {
    const Gl::Program& program = fill.texture ? textured : plain;
    glUseProgram(program);
    glUniform2f(program.Uniform("screenSize"), screenSize.x, screenSize.y);
    (fill.blended ? glEnable : glDisable)(GL_BLEND);
    if (!fill.texture) return;
    glBindTexture(GL_TEXTURE_2D, fill.texture);
    // The filter belongs to the texture, not to the draw, and an atlas page can serve sharp and
    // smooth runs alike, so each run sets it anew.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, fill.smooth ? GL_LINEAR : GL_NEAREST);
    }
}

}  // namespace Korvane
