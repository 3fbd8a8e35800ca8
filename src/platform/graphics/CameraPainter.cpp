/*
 * Draws a camera's view by collecting a draw list, building a batch from it and drawing the
 * batch's passes in a fixed order: ground, shadows, solids, see-through faces. Each pass relies on
 * the depth and stencil values left by those before it. One vertex and one index buffer are
 * refilled for each pass.
 */
#include "platform/graphics/CameraPainter.h"

#include "engine/graphics/Camera.h"

namespace Korvane {

namespace {

// Positions are passed on unchanged, so they must already be in clip space. A flat colour is not
// blended across a triangle; it comes from the triangle's last vertex.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
flat out vec4 faceColor;
void main() {
    gl_Position = position;
    faceColor = color;
})";

constexpr const char* FragmentShader = R"(
flat in vec4 faceColor;
out vec4 pixel;
void main() {
    pixel = faceColor;
})";

/// The stencil value of ground that no shadow has darkened yet.
constexpr GLint SunlitGround = 1;
constexpr GLuint AllBits = 0xff;

// A render texture gets its background multiplied by alpha, so red 1 at alpha 0.5 is cleared to
// 0.5; the screen is always opaque. Depth and stencil are cleared even if the colour is kept.
void Clear(const Camera& camera) {
    const Color back = camera.BackgroundColor();
    const float alpha = camera.Target() ? back.a : 1;
    glClearColor(back.r * alpha, back.g * alpha, back.b * alpha, alpha);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (camera.ClearsBackground() ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

CameraPainter::CameraPainter() : program(VertexShader, FragmentShader) {
    // The vertex array remembers this buffer for both attributes, so Draw can refill the buffer
    // without describing the layout again.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    Gl::SetAttribute(0, 4, GL_FLOAT, sizeof(Batch::Vertex), offsetof(Batch::Vertex, position));
    Gl::SetAttribute(1, 4, GL_UNSIGNED_BYTE, sizeof(Batch::Vertex), offsetof(Batch::Vertex, color));
}

void CameraPainter::Paint(const Camera& camera) {
    list.Collect(camera);
    batch.Build(list);

    const glm::ivec2 size = camera.PixelSize();
    glViewport(0, 0, size.x, size.y);
    Clear(camera);
    glUseProgram(program);
    glBindVertexArray(layout);

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_STENCIL_TEST);
    // Marks each pixel where ground is drawn with 1, over the 0 left by the clear.
    glStencilFunc(GL_ALWAYS, SunlitGround, AllBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    Draw(Batch::Pass::Ground);

    // The stencil alone keeps shadows on the ground and from darkening it twice, so no depths have to agree.
    glDisable(GL_DEPTH_TEST);
    glStencilFunc(GL_EQUAL, SunlitGround, AllBits);
    // The first shadow on a pixel sets its mark to 0, so a second one fails the test there.
    glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    glEnable(GL_BLEND);
    // Multiplies what is there by the shadow's colour: ground of 0.8 under a shadow of 0.5 becomes
    // 0.4.
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    Draw(Batch::Pass::Shadow);

    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    Draw(Batch::Pass::Solid);

    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: 0.5 over an opaque pixel stays 1,
    // where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through faces are still hidden by nearer solids, but do not hide one another.
    glDepthMask(GL_FALSE);
    Draw(Batch::Pass::SeeThrough);

    // Depth writes must be on again before the next Paint, because glClear obeys this mask too.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

void CameraPainter::Draw(Batch::Pass pass) {
    const Batch::Triangles& triangles = batch.Of(pass);
    if (triangles.indices.empty()) return;
    Gl::Stream(GL_ARRAY_BUFFER, vertices, std::span(triangles.vertices));
    Gl::Stream(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(triangles.indices));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles.indices.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace Korvane
