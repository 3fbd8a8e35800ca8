/*
 * Gives each render texture its own framebuffer and draws its cameras into it on request. Targets
 * are made at the first drawing, found again by the texture's address, and dropped by
 * ReleaseUnused once their texture is gone.
 */
#include "platform/graphics/RenderTargets.h"

#include "engine/graphics/Camera.h"

namespace Korvane {

RenderTargets::Target::Target(const std::shared_ptr<RenderTexture>& source)
    : owner(source), color(Gl::MakeTexture(source->width, source->height, nullptr)) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    // Stencil is needed besides depth, because CameraPainter uses it to place shadows.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, source->width, source->height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
}

GLuint RenderTargets::Refresh(const RenderTexture& texture, CameraPainter& painter) {
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->Target().get() != &texture) continue;
        // The target is made only if the texture has none yet. Its constructor binds framebuffers
        // too, but runs before this call, so the binding made here is the one that counts.
        glBindFramebuffer(GL_FRAMEBUFFER, targets.try_emplace(&texture, camera->Target()).first->second.framebuffer);
        painter.Paint(*camera);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const auto found = targets.find(&texture);
    // A texture whose cameras are gone keeps showing what they drew last.
    return found == targets.end() ? 0 : static_cast<GLuint>(found->second.color);
}

void RenderTargets::ReleaseUnused() {
    std::erase_if(targets, [](const auto& entry) { return entry.second.owner.expired(); });
}

}  // namespace Korvane
