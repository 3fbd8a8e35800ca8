#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/graphics/RenderTexture.h"
#include "platform/graphics/CameraPainter.h"

namespace Korvane {

/// Keeps the pixels of render textures, and has cameras draw into them.
class TexturePainter {
public:
    /// Draws a camera that has a target. Leaves the screen's framebuffer bound.
    void Paint(const Camera& camera, CameraPainter& painter);
    /// 0 for a texture that has never been drawn.
    GLuint NameOf(const RenderTexture* texture) const;
    /// Frees the pixels of textures that are gone.
    void ReleaseUnused();

private:
    struct Target {
        explicit Target(const std::shared_ptr<RenderTexture>& source);

        std::weak_ptr<RenderTexture> owner;
        Gl::Texture texture;
        Gl::Framebuffer framebuffer;
    };

    /// The multisampled buffers that are drawn into first. They are large, so all targets share one set.
    struct Easel {
        explicit Easel(glm::ivec2 pixels);

        glm::ivec2 size;
        Gl::Renderbuffer color;
        Gl::Renderbuffer depth;
        Gl::Framebuffer framebuffer;
    };

    std::map<const RenderTexture*, Target> targets;
    std::optional<Easel> easel;
};

}  // namespace Korvane
