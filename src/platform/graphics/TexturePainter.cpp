/*
 * Draws cameras into render textures with smooth edges. Paint has the camera drawn into the shared
 * multisampled easel, then blends the samples into the texture's own framebuffer, whose colour
 * NameOf hands out. ReleaseUnused drops targets whose texture is gone.
 */
#include "platform/graphics/TexturePainter.h"

#include "engine/graphics/Camera.h"

namespace Korvane {

namespace {

constexpr int Samples = 4;

// Works on the bound framebuffer. Its attachments need the same number of samples to be complete,
// so both get theirs here.
void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

TexturePainter::Target::Target(const std::shared_ptr<RenderTexture>& source)
    : owner(source), texture(Gl::MakeTexture(source->width, source->height, nullptr)) {
    // No depth or stencil is attached, because this framebuffer only receives finished colour.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

TexturePainter::Easel::Easel(glm::ivec2 pixels) : size(pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size);
}

void TexturePainter::Paint(const Camera& camera, CameraPainter& painter) {
    const glm::ivec2 size = camera.PixelSize();
    const Target& target = targets.try_emplace(camera.Target().get(), camera.Target()).first->second;
    // The easel is kept while the size stays the same; a camera of another size replaces it.
    if (!easel || easel->size != size) easel.emplace(size);

    glBindFramebuffer(GL_FRAMEBUFFER, easel->framebuffer);
    painter.Paint(camera);
    // Only the drawing side is bound anew, so the easel remains the source of the copy.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    // Copying from many samples to one blends them. OpenGL ES requires equal source and
    // destination rectangles for this, so it cannot scale as well.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GLuint TexturePainter::NameOf(const RenderTexture* texture) const {
    const auto found = targets.find(texture);
    return found == targets.end() ? 0 : static_cast<GLuint>(found->second.texture);
}

void TexturePainter::ReleaseUnused() {
    std::erase_if(targets, [](const auto& entry) { return entry.second.owner.expired(); });
    // The easel goes with the last target, and Paint makes a new one when needed.
    if (targets.empty()) easel.reset();
}

}  // namespace Korvane
